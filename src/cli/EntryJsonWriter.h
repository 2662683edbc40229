#pragma once

#include "core/EntryFields.h"
#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>
#include <vector>

// Writes the dump's JSON array to a device one entry at a time, byte for byte as
// QJsonDocument::toJson(Indented) would write the whole array of entryToJson() objects, so
// that a dump never holds more than one entry's text however large the book is.
class EntryJsonWriter
{
public:
    explicit EntryJsonWriter(QIODevice &device);

    bool add(const TPhoneBookEntry &entry);
    // Closes the array and writes what is still buffered.
    bool finish();
    // The device's reason after a failed write.
    QString errorText() const { return m_errorText; }

private:
    enum class Kind
    {
        Text,
        Flags,
        Sex
    };
    struct Member
    {
        Kind kind;
        FieldId field;
        QByteArray prefix; // indentation, quoted key and ": "
    };

    // Up to 6 bytes of JSON per record byte, plus the keys and the flags.
    static constexpr qsizetype MaxEntryBytes = 6 * TPhoneBookEntry::RecordSize + 4096;

    struct Escaped
    {
        char bytes[7];
        unsigned char size;
    };

    void put(const char *bytes, qsizetype size);
    void put(QByteArrayView bytes) { put(bytes.data(), bytes.size()); }
    void putText(QByteArrayView bytes);
    bool flush();

    QIODevice &m_device;
    std::vector<Member> m_members;
    std::array<Escaped, 256> m_escaped{}; // each record byte as UTF-8 JSON string content
    std::array<bool, 256> m_plain{};      // the byte is its own content
    QByteArray m_buffer;                  // filled up to m_used; flushed before it could overflow
    qsizetype m_used = 0;
    qint64 m_count = 0;
    QString m_errorText;
};
