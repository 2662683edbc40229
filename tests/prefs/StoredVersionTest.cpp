/*
 * Tests StoredVersion's two steps. fromHead takes the first line of a file's head without its
 * leading length byte. pick returns the index, in a list ordered newest first, of the newest known
 * layout not above the stored version, or -1 when the stored version is below them all.
 */
#include "prefs/StoredVersion.h"

#include <gtest/gtest.h>

TEST(StoredVersion, FirstLineWithoutItsLengthByte)
{
    const struct
    {
        // NUL bytes do not end the line, so they stay in the version. A \r or \n does end it. A
        // head that holds only the length byte, or no bytes at all, gives an empty version.
        QByteArray head;
        QByteArray version;
    } cases[] = {
        {QByteArray("\x04"
                    "2.85\0\0\0\0\0\0\x11/home",
                    17),
         QByteArray("2.85\0\0\0\0\0", 9)},
        {QByteArray("\x04"
                    "2.80\r\nxyz"),
         QByteArray("2.80")},
        {QByteArray("\x03"
                    "2.7\n"),
         QByteArray("2.7")},
        {QByteArray("\x04"), QByteArray()},
        {QByteArray("\n2.85"), QByteArray()}, // a length byte of 10 ends the line at once
        {QByteArray(), QByteArray()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoredVersion::fromHead(c.head), c.version) << c.head.toHex().constData();
}

TEST(StoredVersion, PicksTheNewestLayoutNotAboveTheStoredVersion)
{
    const auto pick = [](QByteArrayView stored) {
        // Versions are compared byte by byte as text, not as numbers.
        return StoredVersion::pick(stored, {"2.85", "2.80", "2.70", "2.10", "2.00", "1.33", "1.21", "1.13"});
    };
    EXPECT_EQ(pick(QByteArray("2.85\0\0\0\0\0", 9)), 0);
    EXPECT_EQ(pick("2.85"), 0);
    // A version above every known layout picks the newest one, index 0.
    EXPECT_EQ(pick("3.00"), 0);
    // The trailing NULs make "2.80\0\0" longer than "2.80", so it ranks just above it and still
    // below "2.85".
    EXPECT_EQ(pick(QByteArray("2.80\0\0", 6)), 1);
    EXPECT_EQ(pick("2.84"), 1);
    // "2.8" begins "2.80", so it ranks below it, and the next layout down, "2.70", is picked.
    EXPECT_EQ(pick("2.8"), 2); // a shorter text is below a longer one it begins
    EXPECT_EQ(pick("2.10"), 3);
    EXPECT_EQ(pick("2.09"), 4);
    EXPECT_EQ(pick("1.33"), 5);
    // A version below the oldest layout, "1.13", matches none.
    EXPECT_EQ(pick("1.12"), -1);
    EXPECT_EQ(pick(""), -1);
    // 0xE9 counts as 233, above '2', so this text ranks above every layout.
    EXPECT_EQ(pick("\xE9"), 0); // bytes compare unsigned
}
