/*
 * Tests the sort keys built from a phone-book entry and the order that EntryList's index gives
 * them. composedKey puts a leading field before the names, writes '*' for an empty leading field
 * and cuts at 250 characters; normalisedKey folds accents when folding is on and upper-cases that
 * key, again to at most 250; initialOf gives the character an entry is filed under. The order
 * tests append entries to an EntryList, call sortBy and read the index from position 1 to
 * indexSize. A parameterised test checks, for every sort type with folding on and off, that
 * building, editing, adding and duplicating all give exactly the order of a plain stable
 * insertion.
 */
#include "core/SortKeys.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "support/AccentFolding.h"
#include "support/DateFormat.h"

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Every test changes global settings: the date format, the accent-folding switch and the default
// locale. TearDown restores the saved date format, but turns folding on and sets the locale to the
// system one rather than to values saved before SetUp.
class SortKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFormat = DateText::userFormat();
        // Birthdays in these tests are written month first, so 03/07/1961 is March 7; the birthday
        // key depends on this format.
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
        SetConvertAccents(true);
        // Collation and upper-casing follow the locale; these orders are English ones, whatever
        // the environment of the run.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        DateText::setUserFormat(m_savedFormat);
        SetConvertAccents(true);
        QLocale::setDefault(QLocale::system());
    }

    DateFormat m_savedFormat;
};

QString repeated(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

// Every field a sort key reads, filled.
TPhoneBookEntry fullEntry()
{
    // Each leading field has its own value, so the composed key shows which field a sort type
    // reads; Phone2 is set too, yet type 6 still reads Phone1.
    return entryWith({
        {FieldId::LastName, "Smith"},      {FieldId::FirstName, "John"},  {FieldId::Town, "Paris"},
        {FieldId::Province, "Ontario"},    {FieldId::Country, "Canada"},  {FieldId::PostalCode, "H2X 1Y4"},
        {FieldId::Phone1, "555-1234"},     {FieldId::Phone2, "555-9999"}, {FieldId::Cellular, "555-0001"},
        {FieldId::Pager, "555-0002"},      {FieldId::EMail, "js@x.org"},  {FieldId::WebSite, "www.x.org"},
        {FieldId::Birthday, "03/07/1961"}, {FieldId::Title, "Dr"},        {FieldId::Profession, "Baker"},
        {FieldId::CieName, "Acme"},        {FieldId::CieTown, "Laval"},   {FieldId::CieCountry, "France"},
        {FieldId::CiePostalCode, "75001"}, {FieldId::CieProvince, "IDF"},
    });
}

// Every field at its full width, each field of its own letter.
TPhoneBookEntry widestEntry()
{
    // Province, Country and CieCountry stay empty, so the types that lead with them show the '*'
    // fallback at full name widths.
    return entryWith({
        {FieldId::LastName, repeated('L', 80)},
        {FieldId::FirstName, repeated('F', 80)},
        {FieldId::Town, repeated('T', 40)},
        {FieldId::PostalCode, repeated('P', 25)},
        {FieldId::Phone1, repeated('1', 50)},
        {FieldId::EMail, repeated('E', 100)},
        {FieldId::Title, repeated('t', 80)},
        {FieldId::CieName, repeated('C', 80)},
        {FieldId::CieTown, repeated('W', 40)},
        {FieldId::Birthday, "12/31/1999"},
    });
}

} // namespace

TEST_F(SortKeysTest, ComposedKeyOfEveryType)
{
    const TPhoneBookEntry full = fullEntry();
    const TPhoneBookEntry names = entryWith({{FieldId::LastName, "Smith"}, {FieldId::FirstName, "John"}});
    const TPhoneBookEntry blank = TPhoneBookEntry::blank();
    const TPhoneBookEntry company = entryWith({{FieldId::LastName, "Smith"}, {FieldId::CieName, "Acme"}});
    // Type 1 on the company entry gives Smith, so '*' stands only for an empty leading field or an
    // empty key. Type 15 leads with CieName. For 16 to 19 an empty CieName adds nothing, so the
    // names entry gives *SmithJohn and not **SmithJohn. Type 11 never uses '*': it writes eight
    // zeros instead.
    const struct
    {
        int type;
        const char *full;
        const char *names; // only LastName and FirstName set
        const char *blank;
        const char *company; // LastName and CieName
    } cases[] = {
        {1, "SmithJohn", "SmithJohn", "*", "Smith"},
        {2, "ParisSmithJohn", "*SmithJohn", "*", "*Smith"},
        {3, "OntarioSmithJohn", "*SmithJohn", "*", "*Smith"},
        {4, "CanadaSmithJohn", "*SmithJohn", "*", "*Smith"},
        {5, "H2X 1Y4SmithJohn", "*SmithJohn", "*", "*Smith"},
        {6, "555-1234SmithJohn", "*SmithJohn", "*", "*Smith"},
        {7, "555-0001SmithJohn", "*SmithJohn", "*", "*Smith"},
        {8, "555-0002SmithJohn", "*SmithJohn", "*", "*Smith"},
        {9, "js@x.orgSmithJohn", "*SmithJohn", "*", "*Smith"},
        {10, "www.x.orgSmithJohn", "*SmithJohn", "*", "*Smith"},
        {11, "19610307SmithJohn", "00000000SmithJohn", "00000000", "00000000Smith"},
        {12, "JohnSmith", "JohnSmith", "*", "Smith"},
        {13, "DrSmithJohn", "*SmithJohn", "*", "*Smith"},
        {14, "BakerSmithJohn", "*SmithJohn", "*", "*Smith"},
        {15, "AcmeSmithJohn", "*SmithJohn", "*", "AcmeSmith"},
        {16, "LavalAcmeSmithJohn", "*SmithJohn", "*", "*AcmeSmith"},
        {17, "FranceAcmeSmithJohn", "*SmithJohn", "*", "*AcmeSmith"},
        {18, "75001AcmeSmithJohn", "*SmithJohn", "*", "*AcmeSmith"},
        {19, "IDFAcmeSmithJohn", "*SmithJohn", "*", "*AcmeSmith"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SortKeys::composedKey(c.type, full), c.full) << "type " << c.type;
        EXPECT_EQ(SortKeys::composedKey(c.type, names), c.names) << "type " << c.type;
        EXPECT_EQ(SortKeys::composedKey(c.type, blank), c.blank) << "type " << c.type;
        EXPECT_EQ(SortKeys::composedKey(c.type, company), c.company) << "type " << c.type;
    }
}

// Worked cuts: type 9 is 100 + 80 + 80 = 260 characters, cut to 250; type 16 is 40 + 80 + 80 + 80
// = 280, cut to 250; types 1, 2, 5 and 6 stay under the limit and keep every character.
TEST_F(SortKeysTest, FullWidthFieldsAreCutAt250)
{
    const TPhoneBookEntry e = widestEntry();
    const QString L = repeated('L', 80), F = repeated('F', 80), C = repeated('C', 80);
    const struct
    {
        int type;
        QString expected;
    } cases[] = {
        {1, L + F},
        {12, F + L},
        {2, repeated('T', 40) + L + F},
        {5, repeated('P', 25) + L + F},
        {6, repeated('1', 50) + L + F},
        {9, (repeated('E', 100) + L + F).left(250)},
        {11, "19991231" + L + F},
        {13, repeated('t', 80) + L + F},
        {15, C + L + F},
        {16, (repeated('W', 40) + C + L + F).left(250)},
        {3, "*" + L + F},      // fallback: 161 characters
        {17, "*" + C + L + F}, // fallback: 241 characters
    };
    for (const auto &c : cases)
        EXPECT_EQ(SortKeys::composedKey(c.type, e), c.expected) << "type " << c.type;
}

TEST_F(SortKeysTest, PhoneKeyFallsBackOnPhone2)
{
    const TPhoneBookEntry onlySecond =
        entryWith({{FieldId::LastName, "Smith"}, {FieldId::FirstName, "Al"}, {FieldId::Phone2, "555-9999"}});
    // Phone1 is read first, and Phone2 leads the key only when Phone1 is empty.
    EXPECT_EQ(SortKeys::composedKey(6, onlySecond), "555-9999SmithAl");
    EXPECT_EQ(SortKeys::composedKey(6, fullEntry()), "555-1234SmithJohn");
}

// Each birthday is read in the MM/DD/YYYY format the fixture sets and written as YYYYMMDD. A year
// below 1900 gets 1900 added, so 0950 gives 2850 and 1899 gives 3799. Text that fails to parse,
// including an impossible date such as February 30, gives 00000000.
TEST_F(SortKeysTest, BirthdayDigits)
{
    const struct
    {
        const char *birthday;
        const char *digits;
    } cases[] = {
        {"03/07/1961", "19610307"}, {"12/31/1999", "19991231"},
        {"3/7/61", "19610307"},     // a two-digit year is the latest not in the future
        {"03/07/0061", "19610307"}, // below 1900: 1900 added
        {"03/07/0950", "28500307"}, {"03/07/1899", "37990307"},
        {"", "00000000"},           {"31/12/1999", "00000000"}, // not in the user's format
        {"02/30/2000", "00000000"}, {"someday", "00000000"},
    };
    for (const auto &c : cases) {
        const TPhoneBookEntry e = entryWith({{FieldId::LastName, "Li"}, {FieldId::Birthday, c.birthday}});
        EXPECT_EQ(SortKeys::composedKey(11, e), QString::fromLatin1(c.digits) + "Li") << c.birthday;
    }
}

TEST_F(SortKeysTest, NormalisedKeyFoldsRaisesAndCuts)
{
    const TPhoneBookEntry e = entryWith({{FieldId::LastName, "Émile-ÿvon"}, {FieldId::FirstName, "àÀè"}});
    // With folding on, É, é, ÿ and à lose their accents while À and è are only raised, as the
    // expected AÀÈ shows, so folding does not touch every accented letter.
    EXPECT_EQ(SortKeys::normalisedKey(1, e), QString::fromUtf16(u"EMILE-YVONAÀÈ"));
    {
        AccentFoldingOff off;
        // With AccentFoldingOff in scope, accents are kept and only upper-casing applies.
        EXPECT_EQ(SortKeys::normalisedKey(1, e), QString::fromUtf16(u"ÉMILE-ŸVONÀÀÈ"));
    }
    // Upper-casing can lengthen the key ("ß" is "SS"); the result is still at most 250.
    const TPhoneBookEntry sharp =
        entryWith({{FieldId::EMail, QString(100, u'ß')}, {FieldId::LastName, QString(80, u'ß')}});
    // Type 9 reads EMail and then the names: 100 + 80 = 180 ß are under the cut, upper-casing
    // turns them into 360 S, and the result is cut again to 250.
    EXPECT_EQ(SortKeys::normalisedKey(9, sharp), QString(250, QLatin1Char('S')));
}

TEST_F(SortKeysTest, InitialIsTheFirstCharacterRaisedOnlyForAToZ)
{
    const struct
    {
        const char16_t *last;
        const char16_t *first;
        QChar initial;
    } cases[] = {
        {u"smith", u"", u'S'}, {u"Smith", u"", u'S'}, {u"", u"john", u'J'}, {u"", u"", u'*'},
        {u"émile", u"", u'é'}, {u"Émile", u"", u'É'}, {u"1st", u"", u'1'},  {u"'t Hooft", u"", u'\''},
    };
    for (const auto &c : cases) {
        const TPhoneBookEntry e = entryWith(
            {{FieldId::LastName, QString::fromUtf16(c.last)}, {FieldId::FirstName, QString::fromUtf16(c.first)}});
        // initialOf takes the first character of LastName, or of FirstName when LastName is empty,
        // and '*' when both are empty; only a to z is raised, so é stays lower case and digits or
        // quotes come back unchanged.
        EXPECT_EQ(SortKeys::initialOf(e), c.initial) << QString::fromUtf16(c.last).toStdString();
    }
}

namespace {

// The book's index order, each entry shown by its last name.
QStringList sortedLastNames(const QList<TPhoneBookEntry> &fileOrder, int sortType)
{
    // Entries are appended in the order given and then sorted; the index is read by 1-based
    // position up to indexSize.
    EntryList list;
    for (const TPhoneBookEntry &e : fileOrder)
        list.append(e);
    list.sortBy(sortType);
    QStringList out;
    for (int i = 1; i <= list.indexSize(); ++i)
        out << list.at(i)->LastName.text();
    return out;
}

TPhoneBookEntry person(const QString &last, FieldId field = FieldId::Town, const QString &value = {})
{
    // The entry has a last name and one other field, Town unless another field is given; the
    // default empty value leaves that field blank.
    return entryWith({{FieldId::LastName, last}, {field, value}});
}

} // namespace

// Keys compare as whole strings, so the names after the town count: PARISABROWN comes before
// PARISSMITH because A is below S at the sixth character. For type 11 the digits put year before
// month before day, and 00000000 comes before any date.
TEST_F(SortKeysTest, OrderEdgeCases)
{
    // An empty town ("*") sorts before every town.
    EXPECT_EQ(sortedLastNames({person("A", FieldId::Town, "Zurich"), person("B", FieldId::Town, "Aachen"),
                               person("C", FieldId::Town, "")},
                              2),
              (QStringList{"C", "B", "A"}));
    // PARISSMITH against PARISABROWN: Parisa first.
    EXPECT_EQ(sortedLastNames({person("Smith", FieldId::Town, "Paris"), person("Brown", FieldId::Town, "Parisa")}, 2),
              (QStringList{"Brown", "Smith"}));
    // No birthday first, then by year, month and day.
    EXPECT_EQ(sortedLastNames({person("Jan51", FieldId::Birthday, "01/15/1951"),
                               person("Dec50", FieldId::Birthday, "12/01/1950"), person("None", FieldId::Birthday, ""),
                               person("Mar50", FieldId::Birthday, "03/31/1950")},
                              11),
              (QStringList{"None", "Mar50", "Dec50", "Jan51"}));
    // Only Phone2: sorted by it.
    EXPECT_EQ(
        sortedLastNames(
            {person("One", FieldId::Phone1, "555-5"), person("Two", FieldId::Phone2, "555-3"), person("None")}, 6),
        (QStringList{"None", "Two", "One"}));
}

TEST_F(SortKeysTest, EqualKeysKeepFileOrder)
{
    QList<TPhoneBookEntry> book;
    // Five entries have the same names and a Comment from 0 to 4, which type 1 does not read, so
    // all five keys are equal and only file order can decide.
    for (int i = 0; i < 5; ++i)
        book << entryWith(
            {{FieldId::LastName, "Same"}, {FieldId::FirstName, "Name"}, {FieldId::Comment, QString::number(i)}});
    EntryList list;
    for (const TPhoneBookEntry &e : book)
        list.append(e);
    list.sortBy(1);
    QStringList order;
    for (int i = 1; i <= list.indexSize(); ++i)
        order << list.at(i)->Comment.text();
    EXPECT_EQ(order, (QStringList{"0", "1", "2", "3", "4"}));
}

TEST_F(SortKeysTest, AccentFoldingPutsEAcuteWithE)
{
    // Folded, Émile and Emile have one key and keep file order; unfolded, the accent decides.
    const QList<TPhoneBookEntry> book = {person("Fabre"), person(QString::fromUtf16(u"Émile")), person("Emile"),
                                         person("Dupont"), person("Eaton")};
    EXPECT_EQ(sortedLastNames(book, 1),
              (QStringList{"Dupont", "Eaton", QString::fromUtf16(u"Émile"), "Emile", "Fabre"}));
    // Folding stays off from here to the end of the test, and the same book is sorted again.
    AccentFoldingOff off;
    EXPECT_EQ(sortedLastNames(book, 1),
              (QStringList{"Dupont", "Eaton", "Emile", QString::fromUtf16(u"Émile"), "Fabre"}));
}

// The index of EntryList must give exactly the order of the plain insertion rule: walk from the
// head, computing both keys at every comparison, and insert before the first greater key.
namespace {

// Every field a sort key reads except Birthday, which RandomBook fills separately; edits pick from
// these at random.
const FieldId kKeyFields[] = {
    FieldId::LastName,   FieldId::FirstName,  FieldId::Town,          FieldId::Province,    FieldId::Country,
    FieldId::PostalCode, FieldId::Phone1,     FieldId::Phone2,        FieldId::Cellular,    FieldId::Pager,
    FieldId::EMail,      FieldId::WebSite,    FieldId::Title,         FieldId::Profession,  FieldId::CieName,
    FieldId::CieTown,    FieldId::CieCountry, FieldId::CiePostalCode, FieldId::CieProvince,
};

// Entries and edits come from a seeded generator, so a given seed always gives the same book and
// the same edits.
class RandomBook
{
public:
    explicit RandomBook(unsigned seed) : m_rng(seed) {}

    // A short text from a few letters, so that many keys are equal or differ only by case or
    // accent (é and É fold, È and ã do not); empty a third of the time.
    QString text()
    {
        static const QString letters = QString::fromUtf16(u"aAbBéÉeEÈã -1*");
        if (pick(3) == 0)
            return {};
        QString out;
        // A text that is not empty has 1 to 3 characters.
        const int length = 1 + pick(3);
        for (int i = 0; i < length; ++i)
            out += letters[pick(static_cast<int>(letters.size()))];
        return out;
    }

    QString birthday()
    {
        // Returns an empty text a quarter of the time and the unparsable one a quarter of the
        // time, and both give the key 00000000. Otherwise it returns a real date from 1948 to
        // 1951; days stop at 28, so every generated month and day is valid.
        switch (pick(4)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("13/45/1960"); // unparsable
        default:
            return QStringLiteral("%1/%2/%3").arg(1 + pick(12)).arg(1 + pick(28)).arg(1948 + pick(4));
        }
    }

    TPhoneBookEntry entry()
    {
        TPhoneBookEntry e = TPhoneBookEntry::blank();
        fill(e);
        return e;
    }

    // Changes a few fields, as an edit would.
    void edit(TPhoneBookEntry &e)
    {
        // One to three key fields are overwritten, possibly the same one twice, and a quarter of
        // the edits also change the birthday.
        for (int n = 1 + pick(3); n > 0; --n) {
            const FieldId f = kKeyFields[pick(std::size(kKeyFields))];
            EntryFields::setText(e, f, text());
        }
        if (pick(4) == 0)
            EntryFields::setText(e, FieldId::Birthday, birthday());
    }

    // The result is uniform in 0 to n - 1, and n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

private:
    void fill(TPhoneBookEntry &e)
    {
        for (FieldId f : kKeyFields)
            EntryFields::setText(e, f, text());
        EntryFields::setText(e, FieldId::Birthday, birthday());
    }

    std::mt19937 m_rng;
};

// Holds entry pointers in the order the plain insertion rule gives; this is the expected index of
// EntryList.
class ReferenceIndex
{
public:
    // The collator takes the default locale in effect when the index is created and is set to
    // case-sensitive comparison.
    explicit ReferenceIndex(int sortType) : m_sortType(sortType) { m_collator.setCaseSensitivity(Qt::CaseSensitive); }

    // Returns the 1-based position the entry takes.
    int insert(const TPhoneBookEntry *entry)
    {
        // The new key is computed once, but each stored entry's key is computed again at every
        // step, so nothing is cached. Because <= 0 steps past equal keys, a new entry goes after
        // all equal ones. With stored keys B, D, D and a new D the walk ends at 3 and returns 4.
        const QString key = SortKeys::normalisedKey(m_sortType, *entry);
        size_t at = 0;
        while (at < m_order.size() && m_collator.compare(SortKeys::normalisedKey(m_sortType, *m_order[at]), key) <= 0)
            ++at;
        m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(at), entry);
        return static_cast<int>(at) + 1;
    }
    // position is 1-based, as insert returns and EntryList numbers its index.
    void remove(int position) { m_order.erase(m_order.begin() + (position - 1)); }
    const std::vector<const TPhoneBookEntry *> &order() const { return m_order; }

private:
    int m_sortType;
    QCollator m_collator{QLocale()};
    std::vector<const TPhoneBookEntry *> m_order;
};

// Pointers, not copies, so the comparison checks that both sides refer to the same entry objects.
std::vector<const TPhoneBookEntry *> indexOf(const EntryList &list)
{
    std::vector<const TPhoneBookEntry *> out;
    for (int i = 1; i <= list.indexSize(); ++i)
        out.push_back(list.at(i));
    return out;
}

class SortOrderReference : public ::testing::TestWithParam<std::tuple<int, bool>>
{
protected:
    void SetUp() override
    {
        m_savedFormat = DateText::userFormat();
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
        // The second parameter turns folding on or off for this run; TearDown turns it back on.
        SetConvertAccents(std::get<1>(GetParam()));
    }
    void TearDown() override
    {
        DateText::setUserFormat(m_savedFormat);
        SetConvertAccents(true);
    }

    DateFormat m_savedFormat;
};

} // namespace

TEST_P(SortOrderReference, BuildAndReinsertFollowTheInsertionRule)
{
    const int sortType = std::get<0>(GetParam());
    constexpr int kEntries = 300;
    constexpr int kEdits = 40;
    // The seed depends only on the sort type, so the runs with folding on and off get the same
    // book and the same edits.
    RandomBook random(1000u + static_cast<unsigned>(sortType));

    EntryList list;
    for (int i = 0; i < kEntries; ++i)
        list.append(random.entry());
    list.sortBy(sortType);

    ReferenceIndex reference(sortType);
    // The reference takes the address of each entry in the order list.chain() yields them.
    for (const TPhoneBookEntry &e : list.chain())
        reference.insert(&e);
    ASSERT_EQ(indexOf(list), reference.order()) << "after building the index";

    // Each round edits the entry at a random position through current(), and currentEdited() must
    // move it to where the rule puts it. The reference removes it from that position and inserts
    // it again, and the current position must follow the edited entry.
    for (int i = 0; i < kEdits; ++i) {
        const int position = 1 + random.pick(list.indexSize());
        list.setCurrentPosition(position);
        random.edit(*list.current());
        list.currentEdited();
        reference.remove(position);
        const int expected = reference.insert(list.current());
        ASSERT_EQ(indexOf(list), reference.order()) << "after edit " << i;
        ASSERT_EQ(list.currentPosition(), expected) << "after edit " << i;
    }

    // Added and duplicated entries take their place by the same rule.
    list.add(random.entry());
    // These position checks show that add, and below duplicate, make the new entry current.
    EXPECT_EQ(list.currentPosition(), reference.insert(list.current()));
    list.setCurrentPosition(1 + random.pick(list.indexSize()));
    list.duplicate();
    EXPECT_EQ(list.currentPosition(), reference.insert(list.current()));
    EXPECT_EQ(indexOf(list), reference.order());
}

// Every sort type, with accent folding on and off.
INSTANTIATE_TEST_SUITE_P(AllSortTypes, SortOrderReference,
                         ::testing::Combine(::testing::Range(SortKeys::First, SortKeys::Last + 1), ::testing::Bool()));
