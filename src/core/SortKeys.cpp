/*
 * Builds the text each entry is sorted by, for every sort type, and turns it into collation keys.
 * Most types come from a table giving a main field followed by name or company parts, each cut
 * after it is appended. Types 1, 6, 11 and 12 are composed by hand. The normalised key is passed
 * through FoldAccents, upper-cased by the locale and cut to 250 characters. SortCollator::key()
 * collates it and keeps its first four characters as the letter-tab prefix.
 */
#include "core/SortKeys.h"

#include "core/EntryFields.h"
#include "support/AccentFolding.h"
#include "support/DateFormat.h"

#include <array>
#include <initializer_list>

namespace {

struct Part
{
    FieldId field;
    int limit; // the key is cut to this many characters after the field; 0 = no cut
};

// A key: the main field, then the parts that follow it. With the main field empty the
// fallback starts from "*" and takes its own parts.
struct KeySpec
{
    FieldId main;
    std::array<Part, 3> parts;
    std::array<Part, 3> fallback;
};

// Limit -1 makes appendPart() skip the part, which fills an unused third slot.
constexpr Part kNone{FieldId::LastName, -1};
// Limits count the whole key. After "*", an 80-character last name reaches 81, and the first name
// is then cut at 161 in total.
constexpr std::array<Part, 3> kPersonFallback = {Part{FieldId::LastName, 81}, Part{FieldId::FirstName, 161}, kNone};
constexpr std::array<Part, 3> kCompanyFallback = {Part{FieldId::CieName, 81}, Part{FieldId::LastName, 161},
                                                  Part{FieldId::FirstName, 241}};

constexpr KeySpec person(FieldId main, int lastLimit, int firstLimit)
{
    // For Town, the key is the town plus the last name, cut to 120, then the first name, cut to
    // 200.
    return {main, {Part{FieldId::LastName, lastLimit}, Part{FieldId::FirstName, firstLimit}, kNone}, kPersonFallback};
}

constexpr KeySpec company(FieldId main, int cieLimit, int lastLimit)
{
    // The first name here is not cut; only the final 250-character cut in composedKey() bounds it.
    return {main,
            {Part{FieldId::CieName, cieLimit}, Part{FieldId::LastName, lastLimit}, Part{FieldId::FirstName, 0}},
            kCompanyFallback};
}

// Indexed by sort type; 1, 6, 11 and 12 are composed by hand below.
const std::array<KeySpec, 20> kSpecs = {
    KeySpec{},
    KeySpec{},
    person(FieldId::Town, 120, 200),
    person(FieldId::Province, 120, 200),
    person(FieldId::Country, 120, 200),
    person(FieldId::PostalCode, 105, 185),
    person(FieldId::Phone1, 130, 210),
    person(FieldId::Cellular, 130, 210),
    person(FieldId::Pager, 130, 210),
    person(FieldId::EMail, 180, 0),
    person(FieldId::WebSite, 180, 0),
    KeySpec{},
    KeySpec{},
    person(FieldId::Title, 160, 240),
    person(FieldId::Profession, 160, 240),
    person(FieldId::CieName, 160, 240),
    company(FieldId::CieTown, 120, 200),
    company(FieldId::CieCountry, 120, 200),
    company(FieldId::CiePostalCode, 105, 185),
    company(FieldId::CieProvince, 120, 200),
};

void appendPart(QString &key, const TPhoneBookEntry &entry, const Part &part)
{
    // The truncate applies to the key built so far, not to the field alone.
    if (part.limit < 0)
        return;
    key += EntryFields::text(entry, part.field);
    if (part.limit > 0)
        key.truncate(part.limit);
}

QString compose(const TPhoneBookEntry &entry, FieldId main, const KeySpec &spec)
{
    QString key = EntryFields::text(entry, main);
    const bool useFallback = key.isEmpty();
    // An entry whose main field is empty gets "*" and the fallback parts instead.
    if (useFallback)
        key = QStringLiteral("*");
    for (const Part &part : useFallback ? spec.fallback : spec.parts)
        appendPart(key, entry, part);
    return key;
}

QString nameKey(const TPhoneBookEntry &entry, FieldId first, FieldId second)
{
    // The two fields are joined with no separator, then cut to 160.
    QString key = EntryFields::text(entry, first) + EntryFields::text(entry, second);
    key.truncate(160);
    return key;
}

// Year, month and day of the birthday as eight digits; "00000000" when it does not read.
QString birthdayDigits(const TPhoneBookEntry &entry)
{
    const auto date = DateText::parse(entry.Birthday.text(), DateText::userFormat());
    if (!date)
        return QStringLiteral("00000000");
    int year = date->year();
    // A year below 1900 is read as an offset from 1900, so 85 becomes 1985. The day 5 March 85
    // therefore gives "19850305".
    if (year < 1900)
        year += 1900;
    return QString::number(year).left(4) + QStringLiteral("%1%2")
                                                .arg(date->month(), 2, 10, QLatin1Char('0'))
                                                .arg(date->day(), 2, 10, QLatin1Char('0'));
}

} // namespace

namespace SortKeys {

bool isValid(int sortType)
{
    return sortType >= First && sortType <= Last;
}

QString composedKey(int sortType, const TPhoneBookEntry &entry)
{
    QString key;
    switch (sortType) {
    case 1:
        key = nameKey(entry, FieldId::LastName, FieldId::FirstName);
        break;
    case 12:
        key = nameKey(entry, FieldId::FirstName, FieldId::LastName);
        break;
    case 6:
        // Sort type 6 uses Phone2 when Phone1 is empty.
        key = compose(entry, entry.Phone1.isEmpty() ? FieldId::Phone2 : FieldId::Phone1, kSpecs[6]);
        break;
    case 11:
        key = birthdayDigits(entry);
        // MaxKeyLength here only bounds the length; the eight birthday digits always lead the key.
        appendPart(key, entry, {FieldId::LastName, MaxKeyLength});
        appendPart(key, entry, {FieldId::FirstName, MaxKeyLength});
        break;
    default:
        // Any invalid type recurses once, with last name, which is valid.
        if (!isValid(sortType))
            return composedKey(LastName, entry);
        key = compose(entry, kSpecs[static_cast<size_t>(sortType)].main, kSpecs[static_cast<size_t>(sortType)]);
        break;
    }
    key.truncate(MaxKeyLength);
    // A key left empty, such as type 1 with both names empty, becomes "*".
    if (key.isEmpty())
        key = QStringLiteral("*");
    return key;
}

QString normalisedKey(int sortType, const TPhoneBookEntry &entry, const QLocale &locale)
{
    // The key is cut again after upper-casing, because upper-casing may lengthen the text.
    return locale.toUpper(FoldAccents(composedKey(sortType, entry))).left(MaxKeyLength);
}

QChar initialOf(const TPhoneBookEntry &entry)
{
    // composedKey() never returns an empty string, so front() always has a character.
    const QChar c = composedKey(LastName, entry).front();
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? c.toUpper() : c;
}

} // namespace SortKeys

SortCollator::SortCollator(const QLocale &locale) : m_locale(locale), m_collator(locale)
{
    // Comparison is case-sensitive, even though normalised keys are already upper-cased.
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
}

SortCollator::Key SortCollator::key(int sortType, const TPhoneBookEntry &entry) const
{
    const QString normalised = SortKeys::normalisedKey(sortType, entry, m_locale);
    // The prefix is taken from the normalised key, so letter tabs group by folded, upper-cased
    // text.
    return {m_collator.sortKey(normalised), normalised.left(PrefixLength)};
}
