#include "search/GotoList.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"

#include <gtest/gtest.h>

namespace {

// (last, first, town) rows in file order.
void fill(EntryList &book, std::initializer_list<std::array<QString, 3>> rows, int sortType)
{
    for (const auto &[last, first, town] : rows)
        book.append(entryWith({{FieldId::LastName, last}, {FieldId::FirstName, first}, {FieldId::Town, town}}));
    book.sortBy(sortType);
}

TEST(GotoList, DialogListsNamedEntriesAndPreselectsTheLastOfTheCurrentNames)
{
    EntryList book;
    fill(book, {{"", "", "a"}, {"Brown", "Al", "b"}, {"Brown", "Al", "c"}, {"", "", "d"}, {"Cole", "", "e"}},
         SortKeys::LastName);
    // Nameless entries sort first: positions 1 and 2.
    struct Case
    {
        int current;
        int preselected;
    };
    for (const Case c : {Case{3, 1}, Case{4, 1}, Case{5, 2}, Case{1, -1}}) {
        SCOPED_TRACE(c.current);
        book.setCurrentPosition(c.current);
        const GotoList::Listing listing = GotoList::dialogLines(book);
        EXPECT_EQ(listing.lines, (QStringList{"Brown Al", "Brown Al", "Cole"}));
        EXPECT_EQ(listing.preselected, c.preselected);
    }
    // Going to a line reaches the first entry that has it; an unknown line the head.
    EXPECT_EQ(GotoList::positionOfLine(book, "Brown Al"), 3);
    EXPECT_EQ(GotoList::positionOfLine(book, "Nobody"), 1);
    EXPECT_EQ(GotoList::lastPositionOfLine(book, "Brown Al"), 4);
    EXPECT_EQ(GotoList::lastPositionOfLine(book, "Nobody"), 0);
}

TEST(GotoList, PopupGroupsByInitialInLastNameOrderWhateverTheSort)
{
    EntryList book;
    fill(book,
         {{"Baker", "", "Zurich"},
          {"adams", "Al", "York"},
          {"Abbot", "", "Austin"},
          {"", "", "Rome"},
          {"", "Bea", "Basel"}},
         2); // by town
    const std::vector<GotoList::Group> groups = GotoList::popupGroups(book, SortCollator());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].initial, QChar('A'));
    EXPECT_EQ(groups[0].lines, (QStringList{"Abbot", "adams Al"}));
    EXPECT_EQ(groups[1].initial, QChar('B'));
    EXPECT_EQ(groups[1].lines, (QStringList{"Baker", "Bea"}));
    // A choice from the pop-up is found in the current order: Zurich comes last by town.
    EXPECT_EQ(GotoList::positionOfLine(book, "Baker"), 5);
}

TEST(GotoList, NamelessBookListsNothing)
{
    EntryList book;
    fill(book, {{"", "", "x"}, {"", "", "y"}}, SortKeys::LastName);
    book.setCurrentPosition(2);
    EXPECT_TRUE(GotoList::dialogLines(book).lines.isEmpty());
    EXPECT_EQ(GotoList::dialogLines(book).preselected, -1);
    EXPECT_TRUE(GotoList::popupGroups(book, SortCollator()).empty());
}

} // namespace
