/*
 * Checks that EntryList's index keeps exactly the order of a plain stable insertion, for every
 * sort type from SortKeys::First to SortKeys::Last. A seeded RandomBook builds 300 entries from a
 * few characters and random birthdays, the list is sorted, and ReferenceIndex inserts the same
 * entries one by one using a case-sensitive collator. Forty random edits, then an add and a
 * duplicate, are each repeated on the reference, and both the whole index and the current position
 * must agree. The fixture sets only the date format, leaving accent folding as it is.
 */
#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "support/DateFormat.h"

#include <QCollator>
#include <QList>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// The index of EntryList must give exactly the order of the plain insertion rule: walk from the
// head, computing both keys at every comparison, and insert before the first greater key.
namespace {

const FieldId kKeyFields[] = {
    FieldId::LastName,   FieldId::FirstName,  FieldId::Town,          FieldId::Province,    FieldId::Country,
    FieldId::PostalCode, FieldId::Phone1,     FieldId::Phone2,        FieldId::Cellular,    FieldId::Pager,
    FieldId::EMail,      FieldId::WebSite,    FieldId::Title,         FieldId::Profession,  FieldId::CieName,
    FieldId::CieTown,    FieldId::CieCountry, FieldId::CiePostalCode, FieldId::CieProvince,
};

class RandomBook
{
public:
    explicit RandomBook(unsigned seed) : m_rng(seed) {}

    // A short text from a few letters, so that many keys are equal or differ only by case
    // or accent; empty a third of the time.
    QString text()
    {
        // Each text that is not empty has 1 to 3 characters drawn from these twelve.
        static const QString letters = QString::fromUtf16(u"aAbBéÉeE -1*");
        if (pick(3) == 0)
            return {};
        QString out;
        const int length = 1 + pick(3);
        for (int i = 0; i < length; ++i)
            out += letters[pick(static_cast<int>(letters.size()))];
        return out;
    }

    QString birthday()
    {
        // A quarter of birthdays are empty and a quarter unparsable; the rest are valid dates from
        // 1948 to 1951, since days stop at 28.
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
        // One to three key fields are overwritten, possibly the same one twice.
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

class ReferenceIndex
{
public:
    // Uses case-sensitive collation in the default locale in effect when the index is created.
    explicit ReferenceIndex(int sortType) : m_sortType(sortType) { m_collator.setCaseSensitivity(Qt::CaseSensitive); }

    // Returns the 1-based position the entry takes.
    int insert(const TPhoneBookEntry *entry)
    {
        // Stored keys are computed again at every comparison. Because <= 0 steps past equal keys,
        // a new entry lands after all equal ones, so equal keys keep their insertion order: stored
        // keys A, C, C and a new C give position 4.
        const QString key = SortKeys::normalisedKey(m_sortType, *entry);
        size_t at = 0;
        while (at < m_order.size() && m_collator.compare(SortKeys::normalisedKey(m_sortType, *m_order[at]), key) <= 0)
            ++at;
        m_order.insert(m_order.begin() + static_cast<std::ptrdiff_t>(at), entry);
        return static_cast<int>(at) + 1;
    }
    void remove(int position) { m_order.erase(m_order.begin() + (position - 1)); }
    const std::vector<const TPhoneBookEntry *> &order() const { return m_order; }

private:
    int m_sortType;
    QCollator m_collator{QLocale()};
    std::vector<const TPhoneBookEntry *> m_order;
};

// Pointers, so the comparison checks that both sides refer to the same entry objects.
std::vector<const TPhoneBookEntry *> indexOf(const EntryList &list)
{
    std::vector<const TPhoneBookEntry *> out;
    for (int i = 1; i <= list.indexSize(); ++i)
        out.push_back(list.at(i));
    return out;
}

class SortOrderReference : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_savedFormat = DateText::userFormat();
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    }
    // Only the date format is set and restored; folding and the locale are left unchanged.
    void TearDown() override { DateText::setUserFormat(m_savedFormat); }

    DateFormat m_savedFormat;
};

} // namespace

TEST_P(SortOrderReference, BuildAndReinsertFollowTheInsertionRule)
{
    const int sortType = GetParam();
    constexpr int kEntries = 300;
    constexpr int kEdits = 40;
    // The seed is fixed per sort type, so each type always sees the same book.
    RandomBook random(1000u + static_cast<unsigned>(sortType));

    EntryList list;
    for (int i = 0; i < kEntries; ++i)
        list.append(random.entry());
    list.sortBy(sortType);

    ReferenceIndex reference(sortType);
    for (const TPhoneBookEntry &e : list.chain())
        reference.insert(&e);
    ASSERT_EQ(indexOf(list), reference.order()) << "after building the index";

    for (int i = 0; i < kEdits; ++i) {
        const int position = 1 + random.pick(list.indexSize());
        // The reference drops the entry from the position it was edited at and inserts it again.
        // The list's current position must equal the one the reference gives.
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
    EXPECT_EQ(list.currentPosition(), reference.insert(list.current()));
    list.setCurrentPosition(1 + random.pick(list.indexSize()));
    list.duplicate();
    EXPECT_EQ(list.currentPosition(), reference.insert(list.current()));
    EXPECT_EQ(indexOf(list), reference.order());
}

// Range excludes its end, so Last + 1 makes Last the final sort type tested.
INSTANTIATE_TEST_SUITE_P(AllSortTypes, SortOrderReference, ::testing::Range(SortKeys::First, SortKeys::Last + 1));
