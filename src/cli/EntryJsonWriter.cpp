/*
 * Streams the dump array. The constructor builds per-byte escape tables and the member layout from
 * Qt's own output. add() writes one entry into a fixed buffer, which goes to the device once it
 * passes FlushBytes and again on finish(). After the first failure on the device, no write is
 * attempted and the error text keeps that first reason.
 */
#include "cli/EntryJsonWriter.h"

#include "cli/EntryJson.h"
#include "core/TPhoneBookEntry.h"
#include "support/AnsiText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype FlushBytes = 1 << 20;
const QByteArray EntryIndent(4, ' ');
const QByteArray MemberIndent(8, ' ');
const QByteArray FlagIndent(12, ' ');

// What Qt's writer puts between the quotes for this text.
QByteArray escapedByQt(const QString &text)
{
    // Compact output of a one-element array is ["..."], so dropping two bytes at each end leaves
    // only the string content: "a" gives ["a"], five bytes, and mid(2, 1) is a.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact); // ["..."]
    return array.mid(2, array.size() - 4);
}

} // namespace

EntryJsonWriter::EntryJsonWriter(QIODevice &device) : m_device(device)
{
    // Each byte is decoded from the ANSI code page and escaped by Qt, so putText can copy a byte's
    // JSON form without calling Qt for each character.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArray escaped = escapedByQt(Ansi::toQString(QByteArrayView(&byte, 1)));
        Escaped &entry = m_escaped[static_cast<size_t>(b)];
        // The length is capped at the 7 bytes that Escaped::bytes holds.
        entry.size = static_cast<unsigned char>(std::min<qsizetype>(escaped.size(), sizeof entry.bytes));
        std::memcpy(entry.bytes, escaped.constData(), entry.size);
        m_plain[static_cast<size_t>(b)] = escaped.size() == 1 && escaped[0] == byte;
    }
    // The members in the order a JSON object keeps its keys.
    const QJsonObject sample = entryToJson(TPhoneBookEntry::blank());
    // QJsonObject returns its keys sorted, which is the order toJson writes them in, so walking
    // the keys of a blank entry gives the member order for every entry.
    for (const QString &key : sample.keys()) {
        Member member{Kind::Text, FieldId::LastName, MemberIndent + '"' + key.toUtf8() + "\": "};
        if (key == QLatin1String("Flags"))
            member.kind = Kind::Flags;
        else if (key == QLatin1String("Sex"))
            member.kind = Kind::Sex;
        else
            member.field = EntryFields::byName(key)->id;
        m_members.push_back(std::move(member));
    }
    // A flush happens once the buffer reaches FlushBytes, which leaves room for one more entry of
    // at most MaxEntryBytes, so put() never checks bounds.
    m_buffer.resize(FlushBytes + MaxEntryBytes);
    put("[", 1);
}

bool EntryJsonWriter::add(const TPhoneBookEntry &entry)
{
    // Qt's indented layout puts a newline after the opening bracket and a comma and newline
    // between elements.
    put(m_count++ == 0 ? QByteArrayView("\n") : QByteArrayView(",\n"));
    put(EntryIndent);
    put("{\n", 2);
    for (size_t i = 0; i < m_members.size(); ++i) {
        const Member &member = m_members[i];
        put(member.prefix);
        switch (member.kind) {
        case Kind::Text:
            put("\"", 1);
            putText(EntryFields::bytes(entry, member.field));
            put("\"", 1);
            break;
        case Kind::Flags:
            put("[\n", 2);
            for (int f = 0; f < TPhoneBookEntry::UserFlagCount; ++f) {
                put(FlagIndent);
                put(entry.flag(f) ? QByteArrayView("true") : QByteArrayView("false"));
                put(f + 1 < TPhoneBookEntry::UserFlagCount ? QByteArrayView(",\n") : QByteArrayView("\n"));
            }
            put(MemberIndent);
            put("]", 1);
            break;
        case Kind::Sex:
            put(QByteArray::number(static_cast<qint64>(entry.Sex)));
            break;
        }
        put(i + 1 < m_members.size() ? QByteArrayView(",\n") : QByteArrayView("\n"));
    }
    put(EntryIndent);
    put("}", 1);
    // Returns false only when a flush failed.
    return m_used < FlushBytes || flush();
}

void EntryJsonWriter::put(const char *bytes, qsizetype size)
{
    std::memcpy(m_buffer.data() + m_used, bytes, static_cast<size_t>(size));
    m_used += size;
}

void EntryJsonWriter::putText(QByteArrayView bytes)
{
    // Runs of bytes that stand for themselves go in one piece.
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    char *out = m_buffer.data() + m_used;
    while (p < end) {
        const char *run = p;
        while (p < end && m_plain[static_cast<unsigned char>(*p)])
            ++p;
        std::memcpy(out, run, static_cast<size_t>(p - run));
        out += p - run;
        if (p < end) {
            const Escaped &escaped = m_escaped[static_cast<unsigned char>(*p++)];
            std::memcpy(out, escaped.bytes, escaped.size);
            out += escaped.size;
        }
    }
    m_used = out - m_buffer.constData();
}

bool EntryJsonWriter::finish()
{
    put("\n]\n", 3);
    return flush();
}

bool EntryJsonWriter::flush()
{
    // Once an error is stored, later flushes write nothing and keep returning false.
    const bool written = m_errorText.isEmpty() && m_device.write(m_buffer.constData(), m_used) == m_used;
    if (!written && m_errorText.isEmpty())
        m_errorText = m_device.errorString();
    m_used = 0; // what could not be written is dropped, never overflows
    return written;
}
