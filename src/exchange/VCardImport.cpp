/*
 * Turns cards parsed by VCardReader into phone book entries and puts them into a new book.
 * readFile opens the file, checks its size and parses it. finish converts each card with a fresh
 * CardImporter, counts the results in a Summary and passes the chain to ImportIntoNewBook.
 * CardImporter's add fills fields directly where it can and sets names, birthday, notes,
 * categories and flag numbers aside. Its finish then resolves those, because they depend on the
 * whole card. Values that find no free field end up in the comment, and categories can name unused
 * flags in the book's preferences.
 */
#include "exchange/VCardImport.h"

#include "app/BookSession.h"
#include "core/EntryFields.h"
#include "core/SortKeys.h"
#include "exchange/CsvText.h"
#include "exchange/VCardMap.h"
#include "exchange/VCardText.h"
#include "exchange/ImportIntoNewBook.h"
#include "history/BookChange.h"
#include "prefs/TBookPreferences.h"
#include "storage/BirthdayConversion.h"
#include "support/DateFormat.h"
#include "support/RegularFile.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Used as the sex of every imported entry until a GENDER or private sex property says otherwise.
constexpr qint32 SexNotApplicable = 3;
// 256 << 20 is 268,435,456 bytes.
constexpr qsizetype MaxFileBytes = qsizetype(256) << 20;

// The value's own slot from our slot parameter, 0 when it names none.
int slotOf(const VCardProperty &property)
{
    // Only the first value counts, and a value that is not a number gives 0 through toInt, the
    // same as having no parameter.
    const QStringList values = property.paramValues(QString::fromLatin1(VCardMap::SlotParam));
    return values.isEmpty() ? 0 : values.front().toInt();
}

class CardImporter
{
public:
    // Holds one card's state; entryFromCard makes a new importer for each card, since take returns
    // what has built up.
    CardImporter(TBookPreferences &prefs, VCardImport::Summary &summary)
        : m_entry(TPhoneBookEntry::blank()), m_prefs(prefs), m_summary(summary)
    {
        m_entry.Sex = SexNotApplicable;
    }

    TPhoneBookEntry take(const VCardCard &card)
    {
        for (const VCardProperty &property : card.properties)
            add(property);
        finish();
        return m_entry;
    }

private:
    // The text is cut to width characters before conversion and the bytes to width after it. A
    // field counts once in changedFields when CsvText reports replaced characters.
    QByteArray stored(QStringView text, int width)
    {
        bool changed = false;
        const QByteArray bytes = CsvText::toStored(text.left(width), &changed);
        m_summary.changedFields += changed ? 1 : 0;
        return bytes.left(width);
    }
    // Empty text leaves the field alone, so an empty property never erases a value, but a
    // non-empty one does overwrite.
    void set(FieldId id, QStringView text)
    {
        if (!text.isEmpty())
            EntryFields::setBytes(m_entry, id, stored(text, EntryFields::field(id).width));
    }
    bool isEmpty(FieldId id) const { return EntryFields::bytes(m_entry, id).isEmpty(); }
    // For TITLE, ROLE and ORG the first property in the card wins.
    void setIfEmpty(FieldId id, QStringView text)
    {
        if (isEmpty(id))
            set(id, text);
    }
    // Whatever has no field left goes into the comment, so that nothing read is lost.
    void overflow(const QString &label, const QString &value) { m_extraLines << label + value; }

    // Any property name not matched below is ignored without a count. Binary values are only
    // counted. For N and FN the last property wins, and only the first BDAY is kept. GENDER is
    // ignored once the private sex value has been read, and that value overrides an earlier
    // GENDER.
    void add(const VCardProperty &p)
    {
        if (p.binary) {
            ++m_summary.binaryValues;
            return;
        }
        const QString &n = p.name;
        if (n == u"N")
            m_names = VCardText::split(p.value, u';');
        else if (n == u"FN")
            m_fullName = VCardText::unescape(p.value).trimmed();
        else if (n == u"ORG")
            organisation(p);
        else if (n == u"TITLE")
            setIfEmpty(FieldId::Title, VCardText::unescape(p.value));
        else if (n == u"ROLE")
            setIfEmpty(FieldId::Profession, VCardText::unescape(p.value));
        else if (n == u"ADR")
            address(p);
        else if (n == u"TEL")
            phone(p);
        else if (n == u"EMAIL")
            slot(p, p.hasType(u"work") ? m_entry.CieEMail : m_entry.EMail, QStringLiteral("E-mail: "));
        else if (n == u"URL")
            slot(p, p.hasType(u"work") ? m_entry.CieWebSite : m_entry.WebSite, QStringLiteral("Web site: "));
        else if (n == u"BDAY" && m_birthday.isEmpty())
            m_birthday = VCardText::unescape(p.value).trimmed();
        else if (n == QLatin1StringView(VCardMap::BirthdayText))
            m_exactBirthday = VCardText::unescape(p.value);
        else if (n == u"NOTE")
            (p.hasType(u"work") ? m_companyNotes : m_notes) << VCardText::unescape(p.value);
        else if (n == u"GENDER" && !m_sexGiven)
            gender(p.value);
        else if (n == QLatin1StringView(VCardMap::SexValue))
            exactSex(p.value);
        else if (n == u"CATEGORIES")
            m_categories << VCardText::split(p.value, u',');
        else if (n == QLatin1StringView(VCardMap::FlagNumbers))
            m_flagNumbers = p.value.split(u',');
    }

    // For example, "Acme;Sales;;East" gives "Acme, Sales, East" once empty units are removed.
    void organisation(const VCardProperty &p)
    {
        QStringList units = VCardText::split(p.value, u';');
        units.removeAll(QString());
        setIfEmpty(FieldId::CieName, units.join(QLatin1String(", ")));
    }

    // The value is padded to seven components so short ADR values index safely. A multi-line
    // street with no extended part is split. For example, "12 Main\nApt 4\nRear" gives street1 "12
    // Main" and street2 "Apt 4, Rear".
    void address(const VCardProperty &p)
    {
        QStringList parts = VCardText::split(p.value, u';');
        while (parts.size() < 7)
            parts << QString();
        QString street1 = parts[2];
        QString street2 = parts[1];
        if (street2.isEmpty() && street1.contains(u'\n')) {
            QStringList lines = street1.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
            street1 = lines.isEmpty() ? QString() : lines.takeFirst();
            street2 = lines.join(QLatin1String(", "));
        }
        // A post office box fills street1 when it is empty; otherwise it is appended to street2.
        if (!parts[0].isEmpty()) { // a post office box
            if (street1.isEmpty())
                street1 = parts[0];
            else
                street2 = street2.isEmpty() ? parts[0] : street2 + QStringLiteral(", ") + parts[0];
        }
        const auto blank = [this](const VCardMap::Address &a) {
            return isEmpty(a.street1) && isEmpty(a.street2) && isEmpty(a.town) && isEmpty(a.province) &&
                   isEmpty(a.postalCode) && isEmpty(a.country);
        };
        // A work-typed address tries the work block and a home-typed one the home block. An
        // untyped one tries home, then work. A block counts only when it is wholly empty, so
        // values are never merged into a partly filled address.
        const VCardMap::Address *target = nullptr;
        const VCardMap::Address &first = p.hasType(u"work") ? VCardMap::WorkAddress : VCardMap::HomeAddress;
        const VCardMap::Address &second = p.hasType(u"work") ? VCardMap::HomeAddress : VCardMap::WorkAddress;
        if (blank(first))
            target = &first;
        else if (!p.hasType(u"home") && !p.hasType(u"work") && blank(second))
            target = &second;
        // An address with nowhere to go is kept as one comma-joined line in the comment.
        if (!target) {
            QStringList all = {street1, street2, parts[3], parts[4], parts[5], parts[6]};
            all.removeAll(QString());
            overflow(QStringLiteral("Address: "), all.join(QLatin1String(", ")));
            return;
        }
        set(target->street1, street1);
        set(target->street2, street2);
        set(target->town, parts[3]);
        set(target->province, parts[4]);
        set(target->postalCode, parts[5]);
        set(target->country, parts[6]);
    }

    // A "tel:" URI prefix is stripped. The emptiness test is on the trimmed number, but the number
    // is stored untrimmed.
    void phone(const VCardProperty &p)
    {
        QString number = VCardText::unescape(p.value);
        if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        if (number.trimmed().isEmpty())
            return;
        // The types pick a list of fields to try in order; the first empty one takes the number.
        // For example, a home fax tries Fax and then CieFax. A plain phone with slot 2 tries
        // Phone2 first, which undoes the export's parameter for a Phone2 written without Phone1.
        const bool work = p.hasType(u"work");
        std::vector<FieldId> targets;
        if (p.hasType(u"fax"))
            targets = work ? std::vector{FieldId::CieFax} : std::vector{FieldId::Fax, FieldId::CieFax};
        else if (p.hasType(u"pager"))
            targets = {FieldId::Pager};
        else if (p.hasType(u"cell") || p.hasType(u"mobile"))
            targets = {FieldId::Cellular};
        else if (work)
            targets = p.hasType(u"x-company") ? std::vector{FieldId::CiePhone}
                                              : std::vector{FieldId::WorkPhone, FieldId::CiePhone};
        else
            targets = slotOf(p) == 2 ? std::vector{FieldId::Phone2, FieldId::Phone1}
                                     : std::vector{FieldId::Phone1, FieldId::Phone2};
        for (FieldId id : targets) {
            if (isEmpty(id)) {
                set(id, number);
                return;
            }
        }
        overflow(QStringLiteral("Phone: "), number);
    }

    // The slot parameter is 1-based. When it is missing, out of range or points at a filled slot,
    // the first empty slot is used. For example, parameter 2 on an empty block gives index 1, and
    // a later value with no parameter gets index 0. When the block is full, the value goes to the
    // comment.
    void slot(const VCardProperty &p, TPhoneBookEntry::AddressBlock &block, const QString &label)
    {
        const QString value = VCardText::unescape(p.value);
        if (value.trimmed().isEmpty())
            return;
        int index = slotOf(p) - 1;
        if (index < 0 || index >= TPhoneBookEntry::AddressSlots || !block[index].isEmpty()) {
            index = 0;
            while (index < TPhoneBookEntry::AddressSlots && !block[index].isEmpty())
                ++index;
        }
        if (index == TPhoneBookEntry::AddressSlots)
            return overflow(label, value);
        block[index].setBytes(stored(value, std::remove_reference_t<decltype(block[0])>::Capacity));
    }

    // Only the first letter counts, in upper case. "male" gives 1, "F" gives 2, and anything else,
    // including empty text, gives 3.
    void gender(QStringView value)
    {
        const QString sex = value.trimmed().left(1).toString().toUpper();
        m_entry.Sex = sex == u"M" ? 1 : sex == u"F" ? 2 : SexNotApplicable;
    }

    // Any integer is accepted and stops later GENDER properties. Text that is not a number is
    // ignored.
    void exactSex(QStringView value)
    {
        bool ok = false;
        const int sex = value.trimmed().toInt(&ok);
        if (ok) {
            m_entry.Sex = sex;
            m_sexGiven = true;
        }
    }

    // The flag a category names, naming a free flag after it when none does; 0 when none is left.
    int flagFor(const QString &category)
    {
        // A category matches a flag name ignoring case. Otherwise it names the lowest unnamed flag
        // in the book's preferences, so later cards in the same import reuse that flag.
        int free = 0;
        for (int flag = 1; flag <= TPhoneBookEntry::UserFlagCount; ++flag) {
            const QString name = m_prefs.flagName(flag);
            if (name.compare(category, Qt::CaseInsensitive) == 0)
                return flag;
            if (name.isEmpty() && free == 0)
                free = flag;
        }
        if (free != 0)
            m_prefs.FlagNames[free - 1].setBytes(CsvText::toStored(category));
        return free;
    }

    // When the card carries flag numbers, its categories are ignored entirely. For example, "1,4"
    // sets entry flags 0 and 3, and out-of-range or non-numeric values are skipped.
    void flags()
    {
        if (!m_flagNumbers.isEmpty()) { // our own cards say exactly which
            for (const QString &number : m_flagNumbers) {
                const int flag = number.trimmed().toInt();
                if (flag >= 1 && flag <= TPhoneBookEntry::UserFlagCount)
                    m_entry.setFlag(flag - 1, true);
            }
            return;
        }
        QStringList unplaced;
        for (const QString &raw : m_categories) {
            const QString category = raw.trimmed();
            if (category.isEmpty())
                continue;
            if (const int flag = flagFor(category))
                m_entry.setFlag(flag - 1, true);
            else
                unplaced << category;
        }
        // Categories left over once every flag is named are kept in the comment.
        if (!unplaced.isEmpty())
            overflow(QStringLiteral("Categories: "), unplaced.join(QLatin1String(", ")));
    }

    // N is used when it has more than one component or a non-empty first one. Given and additional
    // names are joined by a space, and the prefix goes to Title only if ORG or TITLE left it
    // empty. FN is used only when N gave no family or given name.
    void name()
    {
        if (m_names.size() > 1 || (!m_names.isEmpty() && !m_names.front().isEmpty())) {
            set(FieldId::LastName, m_names.value(0));
            QStringList given = {m_names.value(1), m_names.value(2)};
            given.removeAll(QString());
            set(FieldId::FirstName, given.join(u' '));
            setIfEmpty(FieldId::Title, m_names.value(3));
            if (!m_names.value(0).isEmpty() || !m_names.value(1).isEmpty())
                return;
        }
        // An FN equal to the company name is the export's fallback for a nameless entry and gives
        // no personal name.
        if (m_fullName.isEmpty() || m_fullName == EntryFields::text(m_entry, FieldId::CieName))
            return;
        // The name is split at the last space. For example, "Ana de Souza" gives last name "Souza"
        // and first name "Ana de", while a name with no space goes whole into LastName.
        const qsizetype space = m_fullName.lastIndexOf(u' ');
        set(FieldId::LastName, m_fullName.mid(space + 1));
        if (space > 0)
            set(FieldId::FirstName, m_fullName.left(space).trimmed());
    }

    void birthday()
    {
        // The private exact text wins over BDAY.
        if (!m_exactBirthday.isNull()) {
            set(FieldId::Birthday, m_exactBirthday);
            return;
        }
        if (m_birthday.isEmpty())
            return;
        // The pattern accepts "1970-03-05", "19700305" and either of them followed by a time part.
        // A match that is no real date, such as "1970-02-30", gives an invalid QDate and takes the
        // repair path.
        static const QRegularExpression iso(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})(T.*)?$"));
        const QRegularExpressionMatch match = iso.match(m_birthday);
        const QDate date = match.hasMatch()
                               ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                               : QDate();
        if (date.isValid())
            set(FieldId::Birthday, DateText::format(date, DateText::userFormat()));
        else // the way a birthday that is not a date is repaired when a book is read
            BirthdayConversion::prependRepairLine(m_entry, stored(m_birthday, decltype(m_entry.Birthday)::Capacity));
    }

    // name runs first so that FN can be compared with the company name that ORG set during add.
    // flags must run before the comment is joined, because leftover categories add a line.
    // birthday runs after the two comment fields are set, so those set calls cannot replace
    // anything it writes.
    void finish()
    {
        name();
        flags();
        QStringList comment = m_notes;
        comment << m_extraLines;
        set(FieldId::Comment, comment.join(QLatin1String("\r\n")));
        set(FieldId::CieComment, m_companyNotes.join(QLatin1String("\r\n")));
        birthday();
    }

    TPhoneBookEntry m_entry;
    TBookPreferences &m_prefs;
    VCardImport::Summary &m_summary;
    QStringList m_names;
    QString m_fullName;
    QString m_birthday;
    QString m_exactBirthday;
    QStringList m_notes;
    QStringList m_companyNotes;
    QStringList m_extraLines;
    QStringList m_categories;
    QStringList m_flagNumbers;
    bool m_sexGiven = false;
};

} // namespace

namespace VCardImport {

// For example, 1 entry and 2 changed fields give "Imported 1 entry; 2 fields had characters that
// were replaced."
QString Summary::text() const
{
    QStringList lines;
    lines << QStringLiteral("Imported %1 %2; %3 %4 characters that were replaced.")
                 .arg(entries)
                 .arg(entries == 1 ? QStringLiteral("entry") : QStringLiteral("entries"))
                 .arg(changedFields)
                 .arg(changedFields == 1 ? QStringLiteral("field had") : QStringLiteral("fields had"));
    for (const VCardSkip &skip : skipped)
        lines << QStringLiteral("The card at line %1 was skipped: %2.").arg(skip.line).arg(skip.reason);
    if (binaryValues > 0)
        lines << QStringLiteral("Photos and other binary values are not kept: %1 left out.").arg(binaryValues);
    return lines.join(u'\n');
}

// A fresh importer for each card keeps one card's names, notes and flags from leaking into the
// next; only the preferences and summary are shared.
TPhoneBookEntry entryFromCard(const VCardCard &card, TBookPreferences &prefs, Summary &summary)
{
    return CardImporter(prefs, summary).take(card);
}

Summary finish(BookSession &session, const VCardReader::Result &read, bool undoable)
{
    std::optional<BookChange> change = ImportIntoNewBook::start(session, undoable);
    Summary summary;
    summary.skipped = read.skipped;
    EntryList::Chain chain;
    for (const VCardCard &card : read.cards) {
        chain.push_back(entryFromCard(card, session.bookPreferences(), summary));
        ++summary.entries;
    }
    ImportIntoNewBook::finish(session, change, std::move(chain));
    return summary;
}

FileResult readFile(const QString &path)
{
    FileResult result;
    QFile file;
    QString error;
    if (!RegularFile::openForReading(file, path, &error)) {
        result.message = QStringLiteral("I/O error while reading %1:\r\n%2").arg(path, error);
        return result;
    }
    // The size is checked before reading, and at most one byte over the limit is read. A file that
    // grows in between then fails the second size test instead of loading without bound.
    if (file.size() > MaxFileBytes) {
        result.message = QStringLiteral("%1 is too large for a vCard file.").arg(path);
        return result;
    }
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFileBytes) {
        result.message = QStringLiteral("I/O error while reading %1:\r\n%2").arg(path, file.errorString());
        return result;
    }
    result.read = VCardReader::read(bytes);
    // Only a file with neither cards nor skipped cards fails here; one whose cards were all
    // skipped still returns ok.
    if (result.read.cards.empty() && result.read.skipped.empty()) {
        result.message = QStringLiteral("No vCard was found in %1.").arg(path);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace VCardImport
