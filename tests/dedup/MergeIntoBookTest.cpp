/*
 * Checks MergeIntoBook::apply. It writes a merged entry into the first of the given index
 * positions and removes the others. It returns the merged entry's new index position, or 0 when it
 * refuses the positions. fill builds a four-entry book with two Bakers, so that file order and
 * index order differ. The last test records the merge in a BookHistory and checks that undo and
 * redo restore the very same entry objects.
 */
#include "dedup/MergeIntoBook.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "history/BookHistory.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sorted by last name, equal keys in file order: 1 Adams, 2 Baker (file 1st), 3 Baker (file 3rd), 4 Clark.
void fill(EntryList &book)
{
    for (const char *name : {"Baker", "Adams", "Baker", "Clark"})
        book.append(entryWith({{FieldId::LastName, QString::fromLatin1(name)}}));
    book.sortBy(SortKeys::LastName);
}

// Walks chain() rather than the index, so it shows where each entry sits in the file.
QStringList fileOrder(const EntryList &book)
{
    QStringList names;
    for (const TPhoneBookEntry &e : book.chain())
        names << e.LastName.text() + e.FirstName.text();
    return names;
}

TEST(MergeIntoBookTest, TheFirstEntryTakesTheMergedFieldsAndMovesToItsKey)
{
    EntryList book;
    fill(book);
    // Position 3 is the Baker that is third in the file. It is given fields the merged entry
    // lacks, to show which of them survive.
    book.at(3)->Reserved.setText(u"kept");
    book.at(3)->Birthday.setText(u"01/02/1980");
    book.at(3)->setBirthdayAnnounced(true);
    TPhoneBookEntry merged =
        entryWith({{FieldId::LastName, u"Zed"_s}, {FieldId::FirstName, u"Bo"_s}, {FieldId::Birthday, u"03/04/1990"_s}});
    merged.setBirthdayAnnounced(true);

    // Position 3 is kept and position 2 removed; Adams, Clark and Zed then sort to positions 1, 2
    // and 3.
    const int position = MergeIntoBook::apply(book, {3, 2}, merged);
    EXPECT_EQ(position, 3); // after Adams and Clark
    EXPECT_EQ(book.currentPosition(), 3);
    EXPECT_EQ(fileOrder(book), QStringList({u"Adams"_s, u"ZedBo"_s, u"Clark"_s})); // in its own place
    const TPhoneBookEntry &kept = *book.at(3);
    // Reserved is not taken from the merged entry; the kept entry's own value stays.
    EXPECT_EQ(kept.Reserved.text(), u"kept"_s);
    EXPECT_FALSE(kept.birthdayAnnounced()); // a birthday it did not have yet
    EXPECT_TRUE(book.isModified());
}

TEST(MergeIntoBookTest, PositionsItCannotTakeChangeNothing)
{
    // Refused: no positions, position 0, position 5 in a four-entry book, and a position listed
    // twice.
    const std::vector<std::vector<int>> refused = {{}, {0, 1}, {1, 5}, {2, 3, 3}, {2, 2}};
    for (const std::vector<int> &positions : refused) {
        EntryList book;
        fill(book);
        EXPECT_EQ(MergeIntoBook::apply(book, positions, TPhoneBookEntry::blank()), 0) << positions.size();
        EXPECT_EQ(book.count(), 4);
        EXPECT_FALSE(book.isModified());
    }
}

} // namespace

TEST(MergeIntoBookTest, RecordedItGivesTheSameBookAndUndoTakesItBackWhole)
{
    // Records each entry's address as well as its name, so undo and redo must restore the same
    // objects, not copies.
    const auto look = [](const EntryList &book) {
        QStringList seen{QString::number(book.currentPosition())};
        for (int p = 1; p <= book.indexSize(); ++p)
            seen << book.at(p)->LastName.text() + book.at(p)->FirstName.text() +
                        QString::number(reinterpret_cast<quintptr>(book.at(p)));
        return seen;
    };
    const TPhoneBookEntry merged = entryWith({{FieldId::LastName, u"Baker"_s}, {FieldId::FirstName, u"Al"_s}});
    EntryList plain;
    fill(plain);
    // plain gets the same merge without history, as the reference result.
    MergeIntoBook::apply(plain, {3, 2}, merged);

    EntryList book;
    fill(book);
    BookHistory history(book);
    const QStringList before = look(book);
    {
        // The change's scope closes before the history is inspected, and the merge then counts as
        // one step.
        BookChange change = history.begin(u"Merge duplicates"_s);
        // Adams 1, Baker Al 2, Clark 3, so the merged entry lands at 2.
        EXPECT_EQ(MergeIntoBook::apply(book, {3, 2}, merged, &change), 2);
    }
    EXPECT_EQ(fileOrder(book), fileOrder(plain));
    EXPECT_EQ(book.currentPosition(), plain.currentPosition());
    const QStringList after = look(book);
    ASSERT_EQ(history.count(), 1);
    ASSERT_TRUE(history.undo());
    // Undo gives back the earlier current position and the same four objects, and leaves the book
    // unmodified.
    EXPECT_EQ(look(book), before);
    EXPECT_FALSE(book.isModified());
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(look(book), after);
}
