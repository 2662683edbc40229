#include "cli/EntryJsonWriter.h"

#include "cli/EntryJson.h"
#include "core/TPhoneBookEntry.h"
#include "support/AnsiText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qsizetype FlushBytes = 1 << 20;
const QByteArray EntryIndent(4, ' ');
const QByteArray MemberIndent(8, ' ');
const QByteArray FlagIndent(12, ' ');

// What Qt's writer puts between the quotes for this text.
QByteArray escapedByQt(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact); // ["..."]
    return array.mid(2, array.size() - 4);
}

} // namespace

EntryJsonWriter::EntryJsonWriter(QIODevice &device) : m_device(device)
{
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArray escaped = escapedByQt(Ansi::toQString(QByteArrayView(&byte, 1)));
        m_escaped[static_cast<size_t>(b)] = escaped;
        m_plain[static_cast<size_t>(b)] = escaped.size() == 1 && escaped[0] == byte;
    }
    // The members in the order a JSON object keeps its keys.
    const QJsonObject sample = entryToJson(TPhoneBookEntry::blank());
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
    m_buffer.reserve(FlushBytes + 64 * 1024);
    m_buffer.append('[');
}

bool EntryJsonWriter::add(const TPhoneBookEntry &entry)
{
    m_buffer.append(m_count++ == 0 ? "\n" : ",\n");
    m_buffer.append(EntryIndent).append("{\n");
    for (size_t i = 0; i < m_members.size(); ++i) {
        const Member &member = m_members[i];
        m_buffer.append(member.prefix);
        switch (member.kind) {
        case Kind::Text:
            m_buffer.append('"');
            appendText(EntryFields::bytes(entry, member.field));
            m_buffer.append('"');
            break;
        case Kind::Flags:
            m_buffer.append("[\n");
            for (int f = 0; f < TPhoneBookEntry::UserFlagCount; ++f) {
                m_buffer.append(FlagIndent).append(entry.flag(f) ? "true" : "false");
                m_buffer.append(f + 1 < TPhoneBookEntry::UserFlagCount ? ",\n" : "\n");
            }
            m_buffer.append(MemberIndent).append(']');
            break;
        case Kind::Sex:
            m_buffer.append(QByteArray::number(static_cast<qint64>(entry.Sex)));
            break;
        }
        m_buffer.append(i + 1 < m_members.size() ? ",\n" : "\n");
    }
    m_buffer.append(EntryIndent).append('}');
    return m_buffer.size() < FlushBytes || flush();
}

void EntryJsonWriter::appendText(QByteArrayView bytes)
{
    // Runs of bytes that stand for themselves go in one piece.
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    while (p < end) {
        const char *run = p;
        while (p < end && m_plain[static_cast<unsigned char>(*p)])
            ++p;
        m_buffer.append(run, p - run);
        if (p < end)
            m_buffer.append(m_escaped[static_cast<unsigned char>(*p++)]);
    }
}

bool EntryJsonWriter::finish()
{
    m_buffer.append("\n]\n");
    return flush();
}

bool EntryJsonWriter::flush()
{
    if (!m_errorText.isEmpty())
        return false;
    if (m_device.write(m_buffer) != m_buffer.size()) {
        m_errorText = m_device.errorString();
        return false;
    }
    m_buffer.resize(0);
    return true;
}
