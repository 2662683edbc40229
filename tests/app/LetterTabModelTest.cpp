/*
 * Checks how the tab model groups a sorted entry list into tabs: one per folded initial under
 * last-name sort, or one per birth year after a leading "None" under birthday sort. Each test
 * fills the fixture's EntryList, sorts it and calls build. It then checks the captions and the
 * selection, and how select, next, previous and selectTabOf move the book's current entry. Book
 * positions count from 1 and tab indices from 0. After edits, entryMoved and a later build bring
 * the tabs back in line with the book.
 */
#include "app/LetterTabModel.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "support/DateFormat.h"

#include <gtest/gtest.h>

namespace {

// Entries of (last name, birthday) in file order, sorted by `sortType`.
void fill(EntryList &book, const QList<std::pair<QString, QString>> &entries, int sortType)
{
    // Entries are appended in the given order, so file order is the list's order until sortBy
    // reorders the index.
    for (const auto &[last, birthday] : entries)
        book.append(entryWith({{FieldId::LastName, last}, {FieldId::Birthday, birthday}}));
    book.sortBy(sortType);
}

QString currentName(const EntryList &book)
{
    // A book with no current entry gives an empty name, so a test can compare without
    // dereferencing null.
    return book.current() ? book.current()->LastName.text() : QString();
}

class LetterTabModelTest : public ::testing::Test
{
protected:
    // Every test reads birthday text as month, day, year, so "03/07/1961" sorts before
    // "06/06/1961" and both fall in 1961.
    void SetUp() override { DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY")); }

    EntryList book;
    LetterTabModel tabs;
};

TEST_F(LetterTabModelTest, LastNameSortGivesOneTabPerFoldedUpperCaseInitial)
{
    // Sorted, this is Alpha, ant, beta, Bravo, Émile, zed: case is ignored and É folds to E, so
    // six entries give four tabs.
    fill(book,
         {{"beta", {}}, {"Alpha", {}}, {QStringLiteral("\u00c9mile"), {}}, {"ant", {}}, {"Bravo", {}}, {"zed", {}}},
         SortKeys::LastName);
    tabs.build(book);
    EXPECT_EQ(tabs.captions(), QStringList({"A", "B", "E", "Z"}));
    EXPECT_EQ(tabs.selected(), 0);
    // Under last-name sort every caption is measured; the birthday test shows "None" left out.
    EXPECT_EQ(tabs.measuredCaptions(), tabs.captions());

    // Tab 2 is "E"; selecting it makes its group's first entry current, which is Émile at position
    // 5 in the order above.
    ASSERT_EQ(tabs.select(book, 2), true);
    EXPECT_EQ(currentName(book), QStringLiteral("\u00c9mile"));
    EXPECT_EQ(book.currentPosition(), 5);

    // Bravo is the second B: its tab is still "B".
    EXPECT_EQ(tabs.selectTabOf(book, 4), LetterTabModel::Lookup::Found);
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(tabs.lastSelected(), 1);
}

TEST_F(LetterTabModelTest, BirthdaySortGroupsByYearAfterNone)
{
    // Sorted: Ames and Zorn (no birthday, in file order) at 1 and 2, then Cole 1950, Bell 1951,
    // Dean and Eddy 1961.
    fill(book,
         {{"Dean", "03/07/1961"},
          {"Ames", {}},
          {"Cole", "12/01/1950"},
          {"Bell", "01/01/1951"},
          {"Zorn", {}},
          {"Eddy", "06/06/1961"}},
         LetterTabModel::BirthdaySort);
    tabs.build(book);
    EXPECT_EQ(tabs.captions(), QStringList({"None", "1950", "1951", "1961"}));
    // "None" is a tab but is not among the captions measured for width.
    EXPECT_EQ(tabs.measuredCaptions(), QStringList({"1950", "1951", "1961"}));

    // Zorn has no birthday: it belongs to "None".
    book.setCurrentPosition(2);
    ASSERT_EQ(currentName(book), "Zorn");
    EXPECT_EQ(tabs.selectTabOf(book, book.currentPosition()), LetterTabModel::Lookup::Found);
    EXPECT_EQ(tabs.selected(), 0);

    // Tab 3 is "1961", whose first entry is Dean because 03/07 comes before 06/06.
    ASSERT_TRUE(tabs.select(book, 3));
    EXPECT_EQ(currentName(book), "Dean");
    ASSERT_TRUE(tabs.select(book, 0));
    EXPECT_EQ(currentName(book), "Ames");
    EXPECT_EQ(book.currentPosition(), 1);
}

TEST_F(LetterTabModelTest, EmptyBookHasNoTabsButNoneForBirthdays)
{
    book.sortBy(SortKeys::LastName);
    // An empty book under last-name sort has no tabs, no selection (-1), and next cannot move.
    tabs.build(book);
    EXPECT_TRUE(tabs.captions().isEmpty());
    EXPECT_EQ(tabs.selected(), -1);
    EXPECT_FALSE(tabs.next(book));

    book.sortBy(LetterTabModel::BirthdaySort);
    tabs.build(book);
    // Birthday sort always has the "None" tab, even with no entries; selecting it fails because
    // its group is empty.
    EXPECT_EQ(tabs.captions(), QStringList({"None"}));
    EXPECT_FALSE(tabs.select(book, 0));
}

TEST_F(LetterTabModelTest, NextAndPreviousStopAtTheEnds)
{
    fill(book, {{"Avery", {}}, {"Brown", {}}, {"Clark", {}}}, SortKeys::LastName);
    tabs.build(book);
    // At the first tab, previous fails and the current entry stays at position 1.
    EXPECT_FALSE(tabs.previous(book));
    EXPECT_EQ(book.currentPosition(), 1);

    EXPECT_TRUE(tabs.next(book));
    EXPECT_TRUE(tabs.next(book));
    EXPECT_EQ(currentName(book), "Clark");
    // At the last tab, next fails without changing the selection or the current entry.
    EXPECT_FALSE(tabs.next(book));
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_EQ(currentName(book), "Clark");

    EXPECT_TRUE(tabs.previous(book));
    EXPECT_EQ(currentName(book), "Brown");
}

TEST_F(LetterTabModelTest, TabWhoseGroupEmptiedKeepsEntryAndTab)
{
    fill(book, {{"Avery", {}}, {"Brown", {}}, {"Clark", {}}}, SortKeys::LastName);
    tabs.build(book);
    // Tab 2 is "C", so Clark is current before Brown is renamed.
    ASSERT_TRUE(tabs.select(book, 2));
    // Brown becomes Dunn behind the tabs' back: "B" has no entry any more.
    book.setCurrentPosition(2);
    EntryFields::setText(*book.current(), FieldId::LastName, u"Dunn");
    book.currentEdited();
    book.setCurrentPosition(1);

    // The stale "B" tab has no entry left, so select fails, leaves Avery current and keeps both
    // the selection and the last selection at 2.
    EXPECT_FALSE(tabs.select(book, 1));
    EXPECT_EQ(currentName(book), "Avery");
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_EQ(tabs.lastSelected(), 2);
}

// Edits move one entry's group in the model's copy; the tabs must come out as the rules give them
// for the book as it is after each edit.
TEST_F(LetterTabModelTest, EditedEntriesMoveTheirGroup)
{
    fill(book, {{"Avery", {}}, {"Brown", {}}, {"Clark", {}}, {"Dunn", {}}}, SortKeys::LastName);
    tabs.build(book);
    // Each row renames one entry and gives the captions the book must produce after that rename.
    const struct
    {
        const char *from;
        const char *to;
        QStringList captions;
    } edits[] = {
        {"Brown", "Zola", {"A", "C", "D", "Z"}},
        {"Avery", "Cole", {"C", "D", "Z"}},
        {"Zola", "Ames", {"A", "C", "D"}},
        {"Dunn", "Able", {"A", "C"}},
    };
    for (const auto &edit : edits) {
        // Finds the entry to rename and makes it current; names are unique in every row.
        for (int p = 1; p <= book.indexSize(); ++p) {
            if (book.at(p)->LastName.text() == QLatin1String(edit.from))
                book.setCurrentPosition(p);
        }
        ASSERT_EQ(currentName(book), edit.from);
        // entryMoved gets the position and structure version from before the edit, so both are
        // read before currentEdited.
        const quint64 before = book.structureVersion();
        const int from = book.currentPosition();
        EntryFields::setText(*book.current(), FieldId::LastName, QString::fromLatin1(edit.to));
        book.currentEdited();
        tabs.entryMoved(book, from, before);
        tabs.build(book);
        EXPECT_EQ(tabs.captions(), edit.captions) << edit.to;
        ASSERT_TRUE(tabs.select(book, 1));
        // After each rebuild, selecting tab 1 must land on an entry whose initial is that tab's
        // caption.
        EXPECT_EQ(currentName(book).front(), edit.captions[1].front());
    }
    // A change the model was not told of is picked up by the next build.
    book.add(entryWith({{FieldId::LastName, "Moss"}}));
    tabs.build(book);
    EXPECT_EQ(tabs.captions(), QStringList({"A", "C", "M"}));
}

TEST_F(LetterTabModelTest, WidthIsWidestCaptionTimesOnePointEightAtLeastFifteen)
{
    const struct
    {
        int widest;
        int expected;
    } cases[] = {{0, 15}, {8, 15}, {9, 16}, {10, 18}, {30, 54}};
    for (const auto &c : cases)
        EXPECT_EQ(LetterTabModel::tabWidth(c.widest), c.expected) << c.widest;
}

TEST_F(LetterTabModelTest, BirthdayGroupIsTheNumberOfTheDigits)
{
    // Only the digits count, read as one number: "A1B2" gives 12, leading zeros drop, and no
    // digits gives 0.
    EXPECT_EQ(LetterTabModel::birthdayGroup(u"0000"), 0);
    EXPECT_EQ(LetterTabModel::birthdayGroup(u"1961"), 1961);
    EXPECT_EQ(LetterTabModel::birthdayGroup(u"0961"), 961);
    EXPECT_EQ(LetterTabModel::birthdayGroup(u"A1B2"), 12);
    EXPECT_EQ(LetterTabModel::birthdayGroup(u""), 0);
}

} // namespace
