#pragma once

#include "core/EntryFields.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>
#include <vector>

struct TPhoneBookEntry;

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

    void appendText(QByteArrayView bytes);
    bool flush();

    QIODevice &m_device;
    std::vector<Member> m_members;
    std::array<QByteArray, 256> m_escaped; // each record byte as UTF-8 JSON string content
    std::array<bool, 256> m_plain{};       // the byte is its own content
    QByteArray m_buffer;
    qint64 m_count = 0;
    QString m_errorText;
};
