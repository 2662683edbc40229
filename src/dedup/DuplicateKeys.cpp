#include "dedup/DuplicateKeys.h"

#include "core/EntryFields.h"

#include <algorithm>
#include <array>

namespace {

// Letters that carry no separable accent.
QString plainLetter(QChar c)
{
    switch (c.unicode()) {
    case 0x00F8: return QStringLiteral("o");  // ø
    case 0x00E6: return QStringLiteral("ae"); // æ
    case 0x0153: return QStringLiteral("oe"); // œ
    case 0x00DF: return QStringLiteral("ss"); // ß
    case 0x00F0: return QStringLiteral("d");  // ð
    case 0x00FE: return QStringLiteral("th"); // þ
    case 0x0142: return QStringLiteral("l");  // ł
    default: return QString(c);
    }
}

QString folded(const QString &text)
{
    QString lower = text.toLower();
    const bool ascii = std::all_of(lower.cbegin(), lower.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return lower;
    QString out;
    out.reserve(lower.size());
    for (QChar c : lower.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += plainLetter(c);
    }
    return out;
}

constexpr std::array<FieldId, 8> kPhones = {FieldId::Phone1,   FieldId::Phone2, FieldId::Fax,      FieldId::WorkPhone,
                                            FieldId::Cellular, FieldId::Pager,  FieldId::CiePhone, FieldId::CieFax};

} // namespace

namespace DuplicateKeys {

QString name(const TPhoneBookEntry &entry)
{
    const QString text = folded(entry.FirstName.text() + u' ' + entry.LastName.text());
    QStringList words;
    QString word;
    for (QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    words.sort();
    return words.join(u' ');
}

QStringList emails(const TPhoneBookEntry &entry)
{
    QStringList keys;
    for (const auto *block : {&entry.EMail, &entry.CieEMail}) {
        for (const auto &slot : *block) {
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
        if (digits.size() >= MinPhoneDigits)
            keys << digits;
    }
    return keys;
}

} // namespace DuplicateKeys
