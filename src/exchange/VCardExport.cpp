/*
 * Writes each entry as one vCard whose properties come from the entry's fields, in the order
 * writeCard sets. CardWriter holds the output device, the entry and the version. Every property
 * goes through line, which folds "name:value" with VCardText::folded, while textLine skips empty
 * fields. Slot parameters, the private birthday text, sex and flag-number properties let
 * VCardImport put values back into the same fields. exportTo passes write to ExportFile::write as
 * a callback.
 */
#include "exchange/VCardExport.h"

#include "core/EntryList.h"
#include "exchange/VCardMap.h"
#include "exchange/VCardText.h"
#include "prefs/TBookPreferences.h"
#include "support/DateFormat.h"

namespace {

using VCardExport::Version;

class CardWriter
{
public:
    CardWriter(QIODevice &out, const TPhoneBookEntry &entry, Version version)
        : m_out(out), m_entry(entry), m_version(version)
    {
    }

    QString text(FieldId id) const { return EntryFields::text(m_entry, id); }
    // The value must already be escaped; line only joins and folds.
    void line(const QString &nameAndParams, const QString &value)
    {
        m_out.write(VCardText::folded(nameAndParams + u':' + value));
    }
    void textLine(const QString &nameAndParams, FieldId id)
    {
        if (const QString value = text(id); !value.isEmpty())
            line(nameAndParams, VCardText::escape(value));
    }

    void names()
    {
        const QString last = text(FieldId::LastName);
        const QString first = text(FieldId::FirstName);
        // N is always written, even with no names, as ";;;;". Its five components are family name,
        // given name and three empty ones.
        line(QStringLiteral("N"), VCardText::escape(last) + u';' + VCardText::escape(first) + QLatin1String(";;;"));
        // FN falls back to the company name when both personal names are empty, which
        // VCardImport's name() recognises. It is empty when all three fields are.
        QString full = (first + u' ' + last).trimmed();
        if (full.isEmpty())
            full = text(FieldId::CieName);
        line(QStringLiteral("FN"), VCardText::escape(full));
    }

    void address(const VCardMap::Address &a)
    {
        // The components are in ADR order. The box is always empty, street2 goes in as the
        // extended address and street1 as the street, so import reads street1 from component 2 and
        // street2 from component 1.
        const QString parts[] = {QString(),    text(a.street2),    text(a.street1), text(a.town),
                                 text(a.province), text(a.postalCode), text(a.country)};
        QStringList escaped;
        bool any = false;
        for (const QString &part : parts) {
            any = any || !part.isEmpty();
            escaped << VCardText::escape(part);
        }
        // No ADR line is written when all six fields are empty.
        if (any)
            line(QStringLiteral("ADR;TYPE=%1").arg(QLatin1StringView(a.type)), escaped.join(u';'));
    }

    void phones()
    {
        for (const VCardMap::Phone &phone : VCardMap::Phones) {
            QString head = QStringLiteral("TEL;TYPE=%1").arg(QLatin1StringView(phone.types));
            // The second personal phone alone would come back as the first.
            if (phone.field == FieldId::Phone2 && m_entry.Phone1.isEmpty())
                head += QStringLiteral(";%1=2").arg(QLatin1StringView(VCardMap::SlotParam));
            // textLine drops the line when the phone field is empty, so the head built above is
            // then discarded.
            textLine(head, phone.field);
        }
    }

    // The variable written counts the values already emitted, and the slot parameter is added only
    // when a gap came before. For example, with slot 0 empty and slot 1 holding "a@x", 1 != 0
    // gives the parameter value 2, which import's slot() turns back into index 1.
    void slots(const char *name, const TPhoneBookEntry::AddressBlock &block, const char *type)
    {
        int written = 0;
        for (int slot = 0; slot < TPhoneBookEntry::AddressSlots; ++slot) {
            if (block[slot].isEmpty())
                continue;
            QString head = QStringLiteral("%1;TYPE=%2").arg(QLatin1StringView(name), QLatin1StringView(type));
            if (slot != written) // a gap before it would close on import
                head += QStringLiteral(";%1=%2").arg(QLatin1StringView(VCardMap::SlotParam)).arg(slot + 1);
            const QString value = block[slot].text();
            // URL values use escapeUri; every other slot value uses escape.
            line(head, std::string_view(name) == "URL" ? VCardText::escapeUri(value) : VCardText::escape(value));
            ++written;
        }
    }

    void birthday()
    {
        const QString stored = text(FieldId::Birthday);
        if (stored.isEmpty())
            return;
        // The stored text is parsed in the user's date format. BDAY is written as "1970-03-05" for
        // 3.0 or "19700305" for 4.0.
        const std::optional<QDate> date = DateText::parse(stored, DateText::userFormat());
        if (date) {
            const QString pattern = m_version == Version::V3 ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyyMMdd");
            line(QStringLiteral("BDAY"), date->toString(pattern));
        }
        // A text that is not the plain form of its date (or no date at all) is kept as written.
        if (!date || DateText::format(*date, DateText::userFormat()) != stored)
            line(QLatin1StringView(VCardMap::BirthdayText), VCardText::escape(stored));
    }

    // In 4.0, sex values 1 and 2 become GENDER M and F only. Any other value except 3, including 1
    // and 2 in 3.0, goes out as the private sex property. A value of 3 writes nothing, matching
    // the importer's default.
    void sex()
    {
        const qint32 sex = m_entry.Sex;
        if (m_version == Version::V4 && (sex == 1 || sex == 2))
            line(QStringLiteral("GENDER"), sex == 1 ? QStringLiteral("M") : QStringLiteral("F"));
        else if (sex != 3)
            line(QLatin1StringView(VCardMap::SexValue), QString::number(sex));
    }

    // Flags are numbered from 1 in the card and in prefs.flagName, but entry.flag is indexed from
    // 0. CATEGORIES lists only the set flags that have names, while the number list covers every
    // set flag.
    void flags(const TBookPreferences &prefs)
    {
        QStringList names;
        QStringList numbers;
        for (int flag = 1; flag <= TPhoneBookEntry::UserFlagCount; ++flag) {
            if (!m_entry.flag(flag - 1))
                continue;
            numbers << QString::number(flag);
            if (const QString name = prefs.flagName(flag); !name.isEmpty())
                names << VCardText::escape(name);
        }
        if (!names.isEmpty())
            line(QStringLiteral("CATEGORIES"), names.join(u','));
        // The numbers, since the reading book may name its flags otherwise or not at all.
        if (!numbers.isEmpty())
            line(QLatin1StringView(VCardMap::FlagNumbers), numbers.join(u','));
    }

private:
    QIODevice &m_out;
    const TPhoneBookEntry &m_entry;
    Version m_version;
};

} // namespace

namespace VCardExport {

// BEGIN and VERSION open the card and END closes it. The version also chooses the BDAY pattern and
// whether GENDER is used.
void writeCard(QIODevice &out, const TPhoneBookEntry &entry, Version version, const TBookPreferences &prefs)
{
    CardWriter card(out, entry, version);
    card.line(QStringLiteral("BEGIN"), QStringLiteral("VCARD"));
    card.line(QStringLiteral("VERSION"), version == Version::V3 ? QStringLiteral("3.0") : QStringLiteral("4.0"));
    card.names();
    card.textLine(QStringLiteral("ORG"), FieldId::CieName);
    card.textLine(QStringLiteral("TITLE"), FieldId::Title);
    card.textLine(QStringLiteral("ROLE"), FieldId::Profession);
    card.address(VCardMap::HomeAddress);
    card.address(VCardMap::WorkAddress);
    card.phones();
    card.slots("EMAIL", entry.EMail, "home");
    card.slots("EMAIL", entry.CieEMail, "work");
    card.slots("URL", entry.WebSite, "home");
    card.slots("URL", entry.CieWebSite, "work");
    card.birthday();
    card.textLine(QStringLiteral("NOTE"), FieldId::Comment);
    card.textLine(QStringLiteral("NOTE;TYPE=work"), FieldId::CieComment);
    card.sex();
    card.flags(prefs);
    card.line(QStringLiteral("END"), QStringLiteral("VCARD"));
}

// An empty book writes nothing at all.
void write(QIODevice &out, const EntryList &book, Version version, const TBookPreferences &prefs)
{
    for (int position = 1; position <= book.indexSize(); ++position)
        writeCard(out, *book.at(position), version, prefs);
}

// book and prefs are captured by reference, so they must stay valid for as long as
// ExportFile::write uses the callback.
ExportResult exportTo(const QString &path, const EntryList &book, Version version, const TBookPreferences &prefs)
{
    return ExportFile::write(path, [&](QIODevice &out) { write(out, book, version, prefs); });
}

} // namespace VCardExport
