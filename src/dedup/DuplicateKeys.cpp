/*
 * Turns an entry into the keys that duplicate search compares: a folded name that ignores word
 * order, lower-case e-mail addresses, and runs of phone digits. Folding works one character at a
 * time, and the name, e-mail and phone functions do not depend on each other.
 */
#include "dedup/DuplicateKeys.h"

#include "core/EntryFields.h"

#include <array>

namespace {

// Letters that carry no separable accent.
QString plainLetter(QChar c)
{
    switch (c.unicode()) {
    case 0x00F8:
        return QStringLiteral("o"); // ø
    case 0x00E6:
        return QStringLiteral("ae"); // æ
    case 0x0153:
        return QStringLiteral("oe"); // œ
    case 0x00DF:
        return QStringLiteral("ss"); // ß
    case 0x00F0:
        return QStringLiteral("d"); // ð
    case 0x00FE:
        return QStringLiteral("th"); // þ
    case 0x0142:
        return QStringLiteral("l"); // ł
    default:
        return QString(c);
    }
}

// Lower case without accents, one character at a time (cheaper than normalising whole texts).
void appendFolded(QString &out, QChar c)
{
    if (c.unicode() < 0x80) {
        out += c.toLower();
        return;
    }
    // Lower-casing comes before decomposition; a canonical decomposition starts with the base
    // letter, so é gives e and the accent is dropped.
    c = c.toLower();
    if (c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().front();
    out += plainLetter(c);
}

constexpr std::array<FieldId, 8> kPhones = {FieldId::Phone1,   FieldId::Phone2, FieldId::Fax,      FieldId::WorkPhone,
                                            FieldId::Cellular, FieldId::Pager,  FieldId::CiePhone, FieldId::CieFax};

} // namespace

namespace DuplicateKeys {

QString name(const TPhoneBookEntry &entry)
{
    QStringList words;
    QString word;
    // Each part is flushed on its own, so the last word of the first name never runs into the
    // first word of the last name; spaces and punctuation only split words.
    for (const QString &part : {entry.FirstName.text(), entry.LastName.text()}) {
        for (QChar c : part) {
            if (c.isLetterOrNumber()) {
                appendFolded(word, c);
            } else if (!word.isEmpty()) {
                words << word;
                word.clear();
            }
        }
        if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // Sorting makes the key independent of which field holds which word: first name "Jean Paul",
    // last name "Martin" and first name "Martin", last name "Paul Jean" both give "jean martin
    // paul".
    if (words.size() > 1)
        words.sort();
    return words.join(u' ');
}

QStringList emails(const TPhoneBookEntry &entry)
{
    QStringList keys;
    for (const auto *block : {&entry.EMail, &entry.CieEMail}) {
        for (const auto &slot : *block) {
            if (slot.isEmpty())
                continue;
            const QString address = slot.text().trimmed().toLower();
            if (address.contains(u'@'))
                keys << address;
        }
    }
    return keys;
}

QList<QByteArray> phones(const TPhoneBookEntry &entry)
{
    QList<QByteArray> keys;
    for (FieldId id : kPhones) {
        QByteArray digits;
        for (char c : EntryFields::bytes(entry, id)) {
            if (c >= '0' && c <= '9')
                digits += c;
        }
        // Only digits count, so "+33 (1) 23-45" gives 3312345, seven digits, and is kept; "12-34"
        // gives four and is dropped.
        if (digits.size() >= MinPhoneDigits)
            keys << digits;
    }
    return keys;
}

} // namespace DuplicateKeys
