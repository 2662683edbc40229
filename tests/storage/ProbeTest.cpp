/*
 * Checks probeBookVersion, which reads the first record of a device and classifies the book by the
 * length-prefixed magic at its start. The cases show the magic compared as unsigned bytes with the
 * current magic. A magic equal to a known older one selects that version, a greater one selects
 * LaterVersion, and a smaller one selects Dos. versionText holds the last five bytes of the magic,
 * or all of them when it is shorter, and "dos" for Dos. Devices shorter than 782 bytes, and
 * devices that are not open, are Unreadable.
 */
#include "storage/BookVersion.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Space-filled bytes with the magic written as a length byte followed by its text. The default
// size is the smallest the probe accepts.
QByteArray fileWithMagic(QByteArrayView magic, int size = 782)
{
    QByteArray bytes(size, ' ');
    bytes[0] = static_cast<char>(magic.size());
    bytes.replace(1, magic.size(), magic.toByteArray());
    return bytes;
}

BookVersion probe(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return probeBookVersion(buffer);
}

} // namespace

TEST(Probe, ChoosesByMagic)
{
    using K = BookVersion::Kind;
    struct Case
    {
        QByteArray magic;
        K kind;
        const char *version;
    } cases[] = {
        {"QuenzKX97270", K::Current, "97270"},
        {"QuenzKX97221", K::V221, "97221"},
        {"QuenzKX97200", K::V200, "97200"},
        {"QuenzKX97113", K::V113, "97113"},
        {"QuenzKX97100", K::V100, "97100"},
        {"QuenzKX97300", K::LaterVersion, "97300"},
        {"QuenzKX97271", K::LaterVersion, "97271"},
        {"QuenzKX972700", K::LaterVersion, "72700"}, // longer with the current one as prefix
        {"Smith", K::LaterVersion, "Smith"},         // byte order, not meaning
        {"QuenzKX9727", K::Dos, "dos"},              // a proper prefix is smaller
        {"QuenzKX97269", K::Dos, "dos"},
        {"quenzKX97270", K::LaterVersion, "97270"}, // lower case sorts after upper case
        {"Adams", K::Dos, "dos"},
        {"", K::Dos, "dos"},
        {"\xE9t\xE9", K::LaterVersion, "\xE9t\xE9"}, // bytes compare unsigned
    };
    for (const Case &c : cases) {
        const BookVersion v = probe(fileWithMagic(c.magic));
        EXPECT_EQ(v.kind, c.kind) << c.magic.toStdString();
        EXPECT_EQ(v.versionText, QString::fromLatin1(c.version)) << c.magic.toStdString();
    }
}

// 781 bytes is one short of a readable record and 782 is enough. A closed buffer also leaves
// versionText empty.
TEST(Probe, ShortOrClosedDevicesAreUnreadable)
{
    EXPECT_EQ(probe(fileWithMagic("QuenzKX97270", 500)).kind, BookVersion::Kind::Unreadable);
    EXPECT_EQ(probe(fileWithMagic("QuenzKX97270", 781)).kind, BookVersion::Kind::Unreadable);
    EXPECT_EQ(probe({}).kind, BookVersion::Kind::Unreadable);
    EXPECT_EQ(probe(fileWithMagic("QuenzKX97270", 782)).kind, BookVersion::Kind::Current);

    QBuffer closed;
    EXPECT_EQ(probeBookVersion(closed).kind, BookVersion::Kind::Unreadable);
    EXPECT_TRUE(probeBookVersion(closed).versionText.isEmpty());
}

// With the length byte at 255, the magic is read only as far as the record reaches. "QQ..." sorts
// below "Qu..." because 'Q' is below 'u', and a run of 'Z' sorts above the current magic, giving
// its last five bytes as the version text.
TEST(Probe, LengthByteAboveTheFieldReadsWithinTheRecord)
{
    QByteArray bytes(782, 'Q');
    bytes[0] = char(255);
    EXPECT_EQ(probe(bytes).kind, BookVersion::Kind::Dos); // "QQ..." < "Qu..."
    bytes.fill('Z');
    bytes[0] = char(255);
    const BookVersion later = probe(bytes);
    EXPECT_EQ(later.kind, BookVersion::Kind::LaterVersion);
    EXPECT_EQ(later.versionText, QStringLiteral("ZZZZZ"));
}
