/*
 * Checks find-and-replace at two levels: EntryMatcher::replaceIn on a single entry, and
 * ReplaceRun::run walking a sorted EntryList while a hook answers each question. The single-entry
 * tests build entries with entryWith and read field text back through EntryFields::text. The run
 * tests share a fixture book of five entries, four of whose towns contain the search text. Hooks
 * record the questions asked, the changed positions and the progress, so the tests can check the
 * order of questions and the book's current position as well as the text.
 */
#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "search/EntryMatcher.h"
#include "search/ReplaceRun.h"

#include <gtest/gtest.h>

namespace {

// Every bit is set, so the matcher looks at all fields.
SearchBoxes::FieldSet allFields()
{
    return SearchBoxes::FieldSet().set();
}

TEST(Replace, FirstOccurrencePerFieldCutToTheFieldWidth)
{
    // Each case puts one value into one field, replaces the first case-insensitive hit, and checks
    // the text left once the field's width has cut it.
    struct Case
    {
        const char *what;
        FieldId field;
        QString value;
        QString search;
        QString by;
        QString expected;
    };
    // In the long cases, 78 a's plus "zz" becomes 88 characters and is cut back to 80. The
    // birthday grows to 36 characters and keeps its first 20, so 14 nines remain.
    const Case cases[] = {
        {"only the first occurrence", FieldId::LastName, "Annanna", "ANNA", "X", "Xnna"},
        {"found whatever its case, inserted as typed", FieldId::Town, "new YORK", "york", "Jersey", "new Jersey"},
        {"an empty replacement deletes", FieldId::Phone1, "555-1234", "-", "", "5551234"},
        {"a longer last name is cut at 80", FieldId::LastName, QString(78, QLatin1Char('a')) + "zz", "ZZ", "0123456789",
         QString(78, QLatin1Char('a')) + "01"},
        {"a birthday is cut at 20", FieldId::Birthday, "01/02/1970", "1970", QString(30, QLatin1Char('9')),
         "01/02/" + QString(14, QLatin1Char('9'))},
        {"the comment at 2048", FieldId::CieComment, "note", "NOTE", QString(3000, QLatin1Char('c')),
         QString(2048, QLatin1Char('c'))},
        {"accented capitals", FieldId::FirstName, "Hélène", "HÉL", "Mad", "Madène"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TPhoneBookEntry entry = entryWith({{c.field, c.value}});
        // replaceIn returns how many fields it changed, one here.
        EXPECT_EQ(EntryMatcher(c.search, allFields()).replaceIn(entry, c.by), 1);
        EXPECT_EQ(EntryFields::text(entry, c.field), c.expected);
    }
}

TEST(Replace, EveryCheckedFieldAndOnlyThose)
{
    TPhoneBookEntry entry = entryWith({{FieldId::LastName, "Rue"},
                                       {FieldId::Street1, "1 rue Haute"},
                                       {FieldId::Street2, "rue Basse"},
                                       {FieldId::CieStreet1, "2 rue Neuve"}});
    // Box 3 is the street box, which covers both street lines. The last name and the company
    // street also hold "rue", but neither is among the chosen fields.
    SearchBoxes::Set street;
    street.set(3);
    // Two fields changed, so replaceIn answers 2.
    EXPECT_EQ(EntryMatcher(QStringLiteral("RUE"), SearchBoxes::fieldsOf(street)).replaceIn(entry, "av."), 2);
    EXPECT_EQ(EntryFields::text(entry, FieldId::Street1), "1 av. Haute");
    EXPECT_EQ(EntryFields::text(entry, FieldId::Street2), "av. Basse");
    EXPECT_EQ(EntryFields::text(entry, FieldId::LastName), "Rue");
    EXPECT_EQ(EntryFields::text(entry, FieldId::CieStreet1), "2 rue Neuve");
}

class ReplaceRunTest : public ::testing::Test
{
protected:
    // Sorting by last name puts Alpha to Echo at positions 1 to 5, and only Echo's town lacks
    // "old". clearModified lets the tests see whether a run marked the book.
    void SetUp() override
    {
        for (const char *name : {"Alpha", "Bravo", "Charlie", "Delta"})
            m_book.append(entryWith({{FieldId::LastName, name}, {FieldId::Town, "Oldtown"}}));
        m_book.append(entryWith({{FieldId::LastName, "Echo"}, {FieldId::Town, "Elsewhere"}}));
        m_book.sortBy(SortKeys::LastName);
        m_book.clearModified();
    }

    // Positions are 1-based and run up to indexSize.
    QStringList towns() const
    {
        QStringList t;
        for (int p = 1; p <= m_book.indexSize(); ++p)
            t << EntryFields::text(*m_book.at(p), FieldId::Town);
        return t;
    }

    EntryList m_book;
    // Matches "old" anywhere without regard to case, so with the replacement "New", "Oldtown"
    // becomes "Newtown".
    const EntryMatcher m_old{QStringLiteral("old"), allFields()};
};

TEST_F(ReplaceRunTest, AnswersDecideEntryByEntry)
{
    using A = ReplaceRun::Answer;
    struct Case
    {
        const char *what;
        int start;
        std::vector<A> answers;
        QStringList towns;
        std::vector<int> asked;
        bool cancelled;
    };
    const QString n = QStringLiteral("Newtown");
    const QString o = QStringLiteral("Oldtown");
    const QString e = QStringLiteral("Elsewhere");
    // With No then YesToAll, entry 1 stays, entry 2 is replaced after its question, and entries 3
    // and 4 are replaced without one. A start of 3 never visits 1 or 2.
    const Case cases[] = {
        {"yes, no, yes, no", 1, {A::Yes, A::No, A::Yes, A::No}, {n, o, n, o, e}, {1, 2, 3, 4}, false},
        {"yes to all stops asking", 1, {A::No, A::YesToAll}, {o, n, n, n, e}, {1, 2}, false},
        {"cancel stops at once", 1, {A::Yes, A::Cancel}, {n, o, o, o, e}, {1, 2}, true},
        {"the start entry is proposed first", 3, {A::Yes, A::Yes}, {o, o, n, n, e}, {3, 4}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture has already run SetUp once, so clearing first and running it again gives
        // every case the same fresh five entries.
        m_book.clear();
        SetUp();
        std::vector<int> asked;
        ReplaceRun::Hooks hooks;
        // The run must make an entry current, so that it is shown, before asking about it.
        hooks.confirm = [&](int position) {
            EXPECT_EQ(m_book.currentPosition(), position);
            asked.push_back(position);
            // Answers are handed out in the order of the questions, and at() fails the case if the
            // run asks more often than expected.
            return c.answers.at(asked.size() - 1);
        };
        const ReplaceRun::Outcome outcome = ReplaceRun::run(m_book, c.start, m_old, QStringLiteral("New"), true, hooks);
        EXPECT_EQ(towns(), c.towns);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(outcome.cancelled, c.cancelled);
        EXPECT_EQ(outcome.changedEntries, static_cast<int>(c.towns.count(n)));
        EXPECT_TRUE(m_book.isModified());
    }
}

TEST_F(ReplaceRunTest, NoToEveryQuestionLeavesTheBookUnmodified)
{
    ReplaceRun::Hooks hooks;
    int asked = 0;
    hooks.confirm = [&](int) {
        ++asked;
        return ReplaceRun::Answer::No;
    };
    const ReplaceRun::Outcome outcome = ReplaceRun::run(m_book, 1, m_old, QStringLiteral("New"), true, hooks);
    // Echo does not match, so only the four Oldtown entries are asked about.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(outcome.changedEntries, 0);
    // Declining every change must leave the modified flag as clearModified set it.
    EXPECT_FALSE(m_book.isModified());
    EXPECT_EQ(m_book.currentPosition(), 4); // the last match was shown
}

TEST_F(ReplaceRunTest, ReplaceAllAsksNothingAndReportsEachChange)
{
    std::vector<int> changed;
    int lastProgress = 0;
    ReplaceRun::Hooks hooks;
    // With confirmation off, any question fails the test.
    hooks.confirm = [](int) -> ReplaceRun::Answer {
        ADD_FAILURE() << "asked";
        return ReplaceRun::Answer::Cancel;
    };
    hooks.changed = [&](int position) { changed.push_back(position); };
    hooks.progress = [&](int position, int total) {
        // The total counts all five entries of the index, matching or not.
        EXPECT_EQ(total, 5);
        lastProgress = position;
    };
    const ReplaceRun::Outcome outcome = ReplaceRun::run(m_book, 1, m_old, QStringLiteral("New"), false, hooks);
    EXPECT_EQ(outcome.changedEntries, 4);
    EXPECT_EQ(changed, (std::vector<int>{1, 2, 3, 4}));
    // The last report names position 4, the last matching entry, not Echo at 5.
    EXPECT_EQ(lastProgress, 4);
    EXPECT_EQ(towns().count(QStringLiteral("Newtown")), 4);
    // Entries keep their places in the index.
    EXPECT_EQ(EntryFields::text(*m_book.at(1), FieldId::LastName), "Alpha");
}

} // namespace
