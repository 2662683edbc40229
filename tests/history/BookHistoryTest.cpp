/*
 * Checks that a BookHistory attached to an EntryList turns each command into one undoable step and
 * that undo and redo restore the book exactly, compared through State snapshots. Most commands
 * open a BookChange with begin and tell it what they touch (willChange, willReorder, inserted,
 * removed, remove), while typing goes through beginEdit and endEdit. Other tests cover how a field
 * visit becomes one step, how the modified flag follows the point marked clean, how count and byte
 * limits drop the oldest steps, and a book cleared under the history.
 */
#include "history/BookHistory.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "core/UserPrompts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers Yes to every question, so deleteCurrent goes ahead without a user.
class YesPrompts : public UserPrompts
{
public:
    Answer askYesNo(const QString &) override { return Answer::Yes; }
    Answer askYesNoCancel(const QString &) override { return Answer::Yes; }
    void inform(const QString &) override {}
};

// Passed to sortBy as a second sort order besides the last-name sort that fill sets, so a sort
// command visibly changes the index.
constexpr int kTown = 2;

// Everything undo must give back: the entries themselves (their addresses and bytes) in chain
// order, the index order, the sort type, the current position and the modified flag.
struct State
{
    // Addresses show that undo puts back the same objects, not copies; the raw records show any
    // changed field or flag.
    std::vector<const TPhoneBookEntry *> chain;
    std::vector<QByteArray> records;
    std::vector<const TPhoneBookEntry *> index;
    int sortType;
    int position;
    bool modified;
    // The defaulted comparison checks every member, so one differing pointer, byte, position or
    // flag fails the EXPECT_EQ.
    bool operator==(const State &) const = default;
};

State stateOf(const EntryList &book)
{
    State s{{}, {}, {}, book.sortType(), book.currentPosition(), book.isModified()};
    for (const TPhoneBookEntry &e : book.chain()) {
        s.chain.push_back(&e);
        // Copies RecordSize raw bytes starting at the entry, not its field texts.
        s.records.emplace_back(reinterpret_cast<const char *>(&e), TPhoneBookEntry::RecordSize);
    }
    // Index positions are 1-based and run up to indexSize inclusive.
    for (int p = 1; p <= book.indexSize(); ++p)
        s.index.push_back(book.at(p));
    return s;
}

QStringList lastNames(const EntryList &book)
{
    QStringList names;
    for (int p = 1; p <= book.indexSize(); ++p)
        names << book.at(p)->LastName.text();
    return names;
}

// An entry with only a last name and a town set.
TPhoneBookEntry person(const QString &last, const QString &town)
{
    return entryWith({{FieldId::LastName, last}, {FieldId::Town, town}});
}

// Five entries sorted by last name, the two equal keys in an order a fresh sort would not give
// (the first was edited), positioned on the second, not modified.
void fill(EntryList &book)
{
    const std::initializer_list<std::pair<const char *, const char *>> people = {
        {"Brown", "Paris"}, {"adams", "Zurich"}, {"Clark", ""}, {"Adams", "Berlin"}, {"Dale", "Paris"}};
    for (const auto &[last, town] : people)
        book.append(person(last, town));
    book.sortBy(SortKeys::LastName);
    book.setCurrentPosition(1); // adams
    // Undoing the sort and import commands must give this order back exactly, which re-sorting
    // could not do.
    book.currentEdited();       // now after Adams
    book.setCurrentPosition(2);
    // Starting clean lets the tests see every change of the modified flag.
    book.clearModified();
}

// Linear scan of the index for an exact, case-sensitive match, so "adams" and "Adams" are told
// apart; nullptr if no entry has that name.
TPhoneBookEntry *byName(EntryList &book, const QString &last)
{
    for (int p = 1; p <= book.indexSize(); ++p) {
        if (book.at(p)->LastName.text() == last)
            return book.at(p);
    }
    return nullptr;
}

// The step's BookChange lives only until this function returns.
void rename(EntryList &book, BookHistory &history, const QString &from, const QString &to)
{
    book.setCurrentPosition(book.positionOf(byName(book, from)));
    BookChange change = history.begin(QStringLiteral("Edit"));
    // willChange must come before setText so the step holds the entry's old bytes.
    change.willChange(*book.current());
    book.current()->LastName.setText(to);
    book.currentEdited();
}

void goTo(EntryList &book, const QString &last)
{
    book.setCurrentPosition(book.positionOf(byName(book, last)));
}

// The snapshot taken before a command follows prepare, so that move is not part of the command's
// step.
struct Command
{
    const char *name;
    std::function<void(EntryList &, BookHistory &)> run;
    // Moving to the entry the command works on, before it starts.
    std::function<void(EntryList &)> prepare = [](EntryList &) {};
};

// The step-by-step test runs these in this order on one book, each starting from where the
// previous one left it.
const Command kCommands[] = {
    {"field edit moving the entry", [](EntryList &b, BookHistory &h) { rename(b, h, "Brown", "Zed"); },
     [](EntryList &b) { goTo(b, "Brown"); }},
    {"typing in one field visit",
     [](EntryList &b, BookHistory &h) {
         // One control address for all three keystrokes keeps them in one field visit, which
         // endEdit closes as a single step.
         int control = 0;
         for (const char *text : {"a", "ab", "abc"}) {
             h.beginEdit(*b.current(), &control);
             b.current()->FirstName.setText(QString::fromLatin1(text));
             b.currentEdited();
         }
         h.endEdit();
     }},
    {"add",
     [](EntryList &b, BookHistory &h) {
         BookChange change = h.begin(QStringLiteral("Add"));
         // add returns a reference; its address is what the step records as inserted.
         change.inserted({&b.add(person("Baker", "Rome"))});
     }},
    {"duplicate",
     [](EntryList &b, BookHistory &h) {
         BookChange change = h.begin(QStringLiteral("Duplicate"));
         change.inserted({b.duplicate()});
     }},
    {"delete in the middle",
     [](EntryList &b, BookHistory &h) {
         YesPrompts yes;
         BookChange change = h.begin(QStringLiteral("Delete"));
         // deleteCurrent hands the detached entry to kept, and it is moved into the change so undo
         // can restore that same object at its old address.
         EntryList::Detached kept;
         ASSERT_EQ(b.deleteCurrent(yes, &kept), EntryList::DeleteResult::Deleted);
         change.removed(std::move(kept));
     }},
    {"delete the last entry of the index",
     [](EntryList &b, BookHistory &h) {
         YesPrompts yes;
         BookChange change = h.begin(QStringLiteral("Delete"));
         EntryList::Detached kept;
         ASSERT_EQ(b.deleteCurrent(yes, &kept), EntryList::DeleteResult::Deleted);
         change.removed(std::move(kept));
     },
     [](EntryList &b) { b.last(); }},
    {"sort",
     [](EntryList &b, BookHistory &h) {
         BookChange change = h.begin(QStringLiteral("Sort"));
         // willReorder comes before sortBy so the step holds the index order from before the sort.
         change.willReorder();
         b.sortBy(kTown);
     }},
    {"replace in all entries, which stay in place",
     [](EntryList &b, BookHistory &h) {
         BookChange change = h.begin(QStringLiteral("Replace"));
         for (int p = 1; p <= b.indexSize(); ++p) {
             if (b.at(p)->Town.text() == QLatin1String("Paris")) {
                 change.willChange(*b.at(p));
                 // Out of order now: replacing keeps entries where they stand.
                 b.at(p)->LastName.setText(QStringLiteral("Aa") + b.at(p)->LastName.text());
                 b.setModified();
                 // rekeyInPlace updates the entry's key without moving it, so undo must restore
                 // both the texts and the now unsorted order.
                 b.rekeyInPlace(p);
             }
         }
     }},
    {"import into the open book",
     [](EntryList &b, BookHistory &h) {
         BookChange change = h.begin(QStringLiteral("Import"));
         // The old order is recorded before appending; inserted, called after the sort, names the
         // two new entries, one sharing the last name Clark.
         change.willReorder();
         const TPhoneBookEntry *one = &b.append(person("Abel", "Oslo"));
         const TPhoneBookEntry *two = &b.append(person("Clark", "Oslo"));
         b.sortBy(SortKeys::LastName);
         b.setModified();
         change.inserted({one, two});
     }},
    {"merge of duplicates",
     [](EntryList &b, BookHistory &h) {
         TPhoneBookEntry *kept = byName(b, "Adams");
         const TPhoneBookEntry *gone = byName(b, "adams");
         BookChange change = h.begin(QStringLiteral("Merge"));
         change.willChange(*kept);
         kept->FirstName.setText(QStringLiteral("Ann"));
         kept->Comment.setText(QStringLiteral("merged"));
         b.currentEdited();
         // Unlike removed, remove is given an entry still in the book; here the changed Adams
         // stays and "adams" leaves.
         change.remove({gone});
     },
     [](EntryList &b) { goTo(b, "Adams"); }},
};

} // namespace

TEST(BookHistoryTest, EachCommandUndoneAndRedoneGivesBackTheExactBook)
{
    // Each command starts from a fresh book and history.
    for (const Command &command : kCommands) {
        SCOPED_TRACE(command.name);
        EntryList book;
        fill(book);
        BookHistory history(book);
        command.prepare(book);
        const State before = stateOf(book);
        command.run(book, history);
        const State after = stateOf(book);
        // Guards against a command that changes nothing or makes no step, either of which would
        // make the checks below pass trivially.
        ASSERT_NE(after, before);
        ASSERT_EQ(history.count(), 1);

        // Two rounds show that a step can be undone and redone again after a redo.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(history.undo());
            EXPECT_EQ(stateOf(book), before);
            EXPECT_FALSE(history.canUndo());
            ASSERT_TRUE(history.redo());
            EXPECT_EQ(stateOf(book), after);
            EXPECT_FALSE(history.canRedo());
        }
    }
}

TEST(BookHistoryTest, StepsUndoneInTurnGoBackThroughEveryState)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    std::vector<State> states{stateOf(book)};
    // Raises the count limit so no step of the commands is dropped.
    history.setLimits(100, BookHistory::DefaultByteLimit);
    for (const Command &command : kCommands) {
        command.prepare(book);
        // Undo must land here, after prepare's move, since that move is no step.
        states.push_back(stateOf(book));
        command.run(book, history);
        states.push_back(stateOf(book));
    }
    // states: [start, before 1, after 1, before 2, after 2, ...]
    const size_t n = std::size(kCommands);
    ASSERT_EQ(history.count(), static_cast<int>(n));
    for (size_t i = n; i > 0; --i) {
        ASSERT_TRUE(history.undo());
        // Index 2i-1 is the state just before command i; for i = 1 that is states[1], after the
        // first prepare.
        EXPECT_EQ(stateOf(book), states[2 * i - 1]) << kCommands[i - 1].name;
    }
    for (size_t i = 1; i <= n; ++i) {
        ASSERT_TRUE(history.redo());
        // Index 2i is the state just after command i; with ten commands, i = 10 reads states[20].
        EXPECT_EQ(stateOf(book), states[2 * i]) << kCommands[i - 1].name;
    }
}

TEST(BookHistoryTest, AFieldVisitIsOneStepAndEndsWithTheControlOrTheEntry)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    int lastName = 0, firstName = 0;
    // beginEdit with the same control continues the open visit; another control or another entry
    // starts a new one.
    auto type = [&](const void *control, FieldId field, const QString &text) {
        history.beginEdit(*book.current(), control);
        EntryFields::setText(*book.current(), field, text);
        book.currentEdited();
    };
    type(&firstName, FieldId::FirstName, "J");
    type(&firstName, FieldId::FirstName, "Jo");
    EXPECT_TRUE(history.canUndo());
    EXPECT_EQ(history.count(), 0); // the visit is still open
    // The new control closes the first-name visit as a step, and after next() typing into another
    // entry closes the "Bo" visit, giving three steps.
    type(&lastName, FieldId::LastName, "Bo");
    book.next();
    type(&lastName, FieldId::LastName, "Ca");
    history.endEdit();
    EXPECT_EQ(history.count(), 3);

    // Redo shows the entry typed into, though the visit ended on the next one.
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(book.current()->LastName.text(), "Bo");
    ASSERT_TRUE(history.redo());

    // Undo while a visit is open closes it first, then undoes it.
    type(&lastName, FieldId::LastName, "Cab");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(book.current()->LastName.text(), "Ca");
    EXPECT_EQ(history.count(), 4);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(book.current()->LastName.text(), "Brown");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(book.current()->LastName.text(), "adams");
    EXPECT_EQ(book.current()->FirstName.text(), "Jo");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(book.current()->FirstName.text(), "");
    // Back to the state fill cleared, so the flag clears too.
    EXPECT_FALSE(book.isModified());
}

TEST(BookHistoryTest, TypingBackWhatWasThereLeavesNoStepAndACleanBook)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    int control = 0;
    for (const QString &text : {QStringLiteral("adamsx"), QStringLiteral("adams")}) {
        history.beginEdit(*book.current(), &control);
        book.current()->LastName.setText(text);
        book.currentEdited();
    }
    EXPECT_TRUE(book.isModified());
    // Unlike the open visit in the test above, this one matches its starting bytes, so there is
    // nothing to undo even before endEdit.
    EXPECT_FALSE(history.canUndo());
    history.endEdit();
    EXPECT_EQ(history.count(), 0);
    // Closing a visit that changed nothing makes no step and clears the flag set while typing.
    EXPECT_FALSE(book.isModified());
}

TEST(BookHistoryTest, TheModifiedFlagFollowsTheSavedPoint)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    rename(book, history, "Brown", "B1");
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(book.isModified()) << "edit, undo: clean";

    ASSERT_TRUE(history.redo());
    EXPECT_TRUE(book.isModified());
    book.clearModified(); // saved
    // markClean makes the current step the save point the flag is measured against.
    history.markClean();
    rename(book, history, "B1", "B2");
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(book.isModified()) << "save, edit, undo: clean";
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(book.isModified()) << "undo past the save: modified";
    ASSERT_TRUE(history.redo());
    EXPECT_FALSE(book.isModified());

    // A sort is no change to the entries: undoing or redoing it keeps the book clean.
    {
        BookChange change = history.begin(QStringLiteral("Sort"));
        change.willReorder();
        book.sortBy(kTown);
    }
    EXPECT_FALSE(book.isModified());
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(book.isModified());
    ASSERT_TRUE(history.undo());
    // The second undo goes back past the saved rename, so the book differs from what was saved.
    EXPECT_TRUE(book.isModified());
    ASSERT_TRUE(history.redo());
    ASSERT_TRUE(history.redo());
    EXPECT_FALSE(book.isModified());

    // A change no step recorded (a new password) means the saved state is gone for good.
    book.setModified(QStringLiteral("Password"));
    rename(book, history, "B1", "B3");
    ASSERT_TRUE(history.undo());
    // Undo restored the entry, but the change set just above was in no step, so the saved state
    // cannot come back.
    EXPECT_TRUE(book.isModified());
    EXPECT_EQ(book.current()->LastName.text(), "B1");

    // A new step after undoing past the save point can never get back to it.
    EntryList other;
    fill(other);
    BookHistory second(other);
    rename(other, second, "Brown", "X");
    second.markClean();
    ASSERT_TRUE(second.undo());
    // A new step after the undo drops the redo of "X", the step marked clean, so the save point is
    // gone.
    rename(other, second, "Brown", "Y");
    ASSERT_TRUE(second.undo());
    EXPECT_TRUE(other.isModified());
}

TEST(BookHistoryTest, OldestStepsGoFirstByCountAndByMemory)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    history.setLimits(3, BookHistory::DefaultByteLimit);
    QString previous = QStringLiteral("Brown");
    for (int i = 1; i <= 5; ++i) {
        const QString next = QStringLiteral("B%1").arg(i);
        rename(book, history, previous, next);
        previous = next;
    }
    // The count limit of 3 dropped the two oldest of the five renames.
    EXPECT_EQ(history.count(), 3);
    while (history.undo()) {
    }
    EXPECT_NE(byName(book, "B2"), nullptr) << "the two oldest renames stay done";
    // The clean state the history started from went with the dropped steps, so undoing all that is
    // left ends modified.
    EXPECT_TRUE(book.isModified()) << "the saved state was dropped with them";

    // Deleted entries are held whole: a budget for two of them keeps two steps.
    EntryList big;
    for (int i = 0; i < 8; ++i)
        big.append(person(QStringLiteral("P%1").arg(i), {}));
    big.sortBy(SortKeys::LastName);
    BookHistory bounded(big);
    // A budget of two whole entries plus 2048 bytes of room.
    bounded.setLimits(100, 2 * qsizetype(sizeof(TPhoneBookEntry)) + 2048);
    YesPrompts yes;
    for (int i = 0; i < 5; ++i) {
        BookChange change = bounded.begin(QStringLiteral("Delete"));
        EntryList::Detached kept;
        big.deleteCurrent(yes, &kept);
        change.removed(std::move(kept));
    }
    EXPECT_EQ(bounded.count(), 2);
    EXPECT_LE(bounded.bytes(), 2 * qsizetype(sizeof(TPhoneBookEntry)) + 2048);
    EXPECT_TRUE(bounded.undo());
    EXPECT_TRUE(bounded.undo());
    EXPECT_FALSE(bounded.undo());
    // Eight entries, five deleted, two deletions undone: 8 - 5 + 2 = 5.
    EXPECT_EQ(big.count(), 5);
}

TEST(BookHistoryTest, AStepBiggerThanTheWholeBudgetEmptiesTheHistory)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    rename(book, history, "Brown", "B1");
    // Set after the rename, so the over-budget step below drops that earlier step too.
    history.setLimits(100, 1000);
    {
        BookChange change = history.begin(QStringLiteral("Delete"));
        change.remove({byName(book, "Clark"), byName(book, "Dale")});
        book.setModified();
    }
    // The entries are removed all the same; only the history is given up.
    EXPECT_EQ(book.count(), 3);
    EXPECT_FALSE(history.canUndo());
    // With no step left, the book stays modified.
    EXPECT_TRUE(book.isModified());
}

TEST(BookHistoryTest, ABookFreedBehindItsBackLeavesNothingToUndo)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    rename(book, history, "Brown", "B1");
    // clear frees the entries the rename step points at, so undo must fail and drop the steps
    // rather than touch the new book.
    book.clear();
    book.append(person("New", {}));
    book.sortBy(SortKeys::LastName);
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(lastNames(book), QStringList({"New"}));
}
