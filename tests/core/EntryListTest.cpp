/*
 * Exercises EntryList, which keeps entries in a file-order chain and in a separate sorted index
 * with 1-based positions and a current entry. The helpers fill a list and read it back both ways:
 * indexOrder walks positions 1 to indexSize, and fileOrder walks the chain. Each test checks how
 * an operation moves the current position, reorders the index or the chain, and sets or leaves the
 * modified flag. ScriptedPrompts answers every question with reply and records what it was asked
 * and told.
 */
#include "core/EntryList.h"

#include "common/EntryBuilder.h"
#include "core/UserPrompts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class ScriptedPrompts : public UserPrompts
{
public:
    Answer reply = Answer::Yes;
    QStringList asked;
    QStringList informed;

    Answer askYesNo(const QString &q) override
    {
        asked << q;
        return reply;
    }
    Answer askYesNoCancel(const QString &q) override
    {
        asked << q;
        return reply;
    }
    void inform(const QString &m) override { informed << m; }
};

TPhoneBookEntry named(const QString &last, const QString &first = {})
{
    return entryWith({{FieldId::LastName, last}, {FieldId::FirstName, first}});
}

// A book of the given last names in file order, sorted by last name.
void fill(EntryList &list, const QStringList &lastNames)
{
    for (const QString &name : lastNames)
        list.append(named(name));
    // After sorting, position 1 is current, as NavigationStopsAtBothEnds shows.
    list.sortBy(SortKeys::LastName);
}

QStringList indexOrder(const EntryList &list)
{
    QStringList names;
    for (int i = 1; i <= list.indexSize(); ++i)
        names << list.at(i)->LastName.text();
    return names;
}

QStringList fileOrder(const EntryList &list)
{
    QStringList names;
    for (const TPhoneBookEntry &e : list.chain())
        names << e.LastName.text();
    return names;
}

} // namespace

// previous at position 1 and next at the last position return false and leave the position
// unchanged.
TEST(EntryList, NavigationStopsAtBothEnds)
{
    EntryList list;
    fill(list, {"C", "A", "B"});
    EXPECT_EQ(indexOrder(list), QStringList({"A", "B", "C"}));
    EXPECT_EQ(list.currentPosition(), 1);
    EXPECT_FALSE(list.previous());
    EXPECT_EQ(list.currentPosition(), 1);
    EXPECT_TRUE(list.last());
    EXPECT_EQ(list.current()->LastName.text(), "C");
    EXPECT_FALSE(list.next());
    EXPECT_EQ(list.currentPosition(), 3);
    EXPECT_TRUE(list.previous());
    EXPECT_EQ(list.positionText(), "Entry 2 of 3");
}

// An empty list reads No entries, and setModified shows its own text until clearModified. The
// twelve names are the letters A to L.
TEST(EntryList, StatusTextsFollowTheBook)
{
    EntryList list;
    EXPECT_EQ(list.positionText(), "No entries");
    EXPECT_EQ(list.modifiedPanelText(), "");
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString(QChar('A' + i));
    fill(list, twelve);
    list.setCurrentPosition(3);
    EXPECT_EQ(list.positionText(), "Entry 3 of 12");
    list.setModified(QStringLiteral("Birthdays modified"));
    EXPECT_EQ(list.modifiedPanelText(), "Birthdays modified");
    list.clearModified();
    EXPECT_FALSE(list.isModified());
    EXPECT_EQ(list.modifiedPanelText(), "");
}

// Jones sorts between Brown and Smith, so the new entry is at index position 2 yet first in the
// chain. Reserved is cleared on the copy, while other fields such as WebSite[3] carry over.
TEST(EntryList, AddPutsTheNewEntryFirstInFileAndInPlaceInTheIndex)
{
    EntryList list;
    fill(list, {"Brown", "Smith"});
    TPhoneBookEntry defaults = named("Jones");
    defaults.Reserved.setBytes("secret");
    defaults.WebSite[3].setBytes("slot four");
    TPhoneBookEntry &added = list.add(defaults);
    EXPECT_EQ(list.current(), &added);
    EXPECT_EQ(list.currentPosition(), 2);
    EXPECT_EQ(fileOrder(list), QStringList({"Jones", "Brown", "Smith"}));
    EXPECT_TRUE(added.Reserved.isEmpty());
    EXPECT_EQ(added.WebSite[3].text(), "slot four");
    EXPECT_EQ(list.modifiedPanelText(), "Modified");
}

// For an 80-character last name, "Copy of " takes 8 characters, so 72 of the original letters
// remain and the total stays 80. The copy keeps the birthday flag and goes first in the chain.
TEST(EntryList, DuplicatePrefixesTheLastNameWithinItsWidth)
{
    EntryList list;
    const QString longName(80, QLatin1Char('n'));
    fill(list, {longName});
    list.current()->setBirthdayAnnounced(true);
    TPhoneBookEntry *copy = list.duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LastName.text(), "Copy of " + QString(72, QLatin1Char('n')));
    EXPECT_TRUE(copy->birthdayAnnounced());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(&list.chain().front(), copy);
}

// Deleting B at position 2 makes C current there, deleting C at the end falls back to A at
// position 1, and the lone A is kept while the user is told why.
TEST(EntryList, DeleteChoosesSuccessorThenPredecessorAndKeepsTheLastEntry)
{
    ScriptedPrompts prompts;
    EntryList list;
    fill(list, {"A", "B", "C"});

    list.setCurrentPosition(2);
    EXPECT_EQ(list.deleteCurrent(prompts), EntryList::DeleteResult::Deleted);
    EXPECT_EQ(list.currentPosition(), 2);
    EXPECT_EQ(list.current()->LastName.text(), "C");
    EXPECT_EQ(prompts.asked.value(0), "Do you really want to delete this entry?");

    EXPECT_EQ(list.deleteCurrent(prompts), EntryList::DeleteResult::Deleted);
    EXPECT_EQ(list.currentPosition(), 1);
    EXPECT_EQ(list.current()->LastName.text(), "A");
    EXPECT_EQ(fileOrder(list), QStringList({"A"}));

    EXPECT_EQ(list.deleteCurrent(prompts), EntryList::DeleteResult::LastEntryKept);
    EXPECT_EQ(prompts.informed, QStringList({"Can not delete last entry of PhoneBook"}));
    EXPECT_EQ(list.count(), 1);
}

// A No answer returns Declined and leaves the count and the modified flag unchanged.
TEST(EntryList, DeclinedDeleteChangesNothing)
{
    ScriptedPrompts prompts;
    prompts.reply = UserPrompts::Answer::No;
    EntryList list;
    fill(list, {"A", "B"});
    EXPECT_EQ(list.deleteCurrent(prompts), EntryList::DeleteResult::Declined);
    EXPECT_EQ(list.count(), 2);
    EXPECT_FALSE(list.isModified());
}

TEST(EntryList, RemoveAtKeepsTheCurrentEntryCurrent)
{
    struct Case
    {
        int current;
        int removed;
        const char *currentAfter; // last name of the current entry afterwards
    };
    // Sorted, the list reads A B C D, and the positions are those before the removal.
    const Case cases[] = {
        {3, 1, "C"}, // before the current one: it moves up a place
        {1, 3, "A"}, // after it: nothing moves
        {2, 2, "C"}, // the current one: its successor takes its place
        {4, 4, "C"}, // the current one at the end: its predecessor does
    };
    for (const Case &c : cases) {
        EntryList list;
        fill(list, {"D", "B", "A", "C"});
        list.setCurrentPosition(c.current);
        const QString removed = list.at(c.removed)->LastName.text();
        ASSERT_TRUE(list.removeAt(c.removed));
        EXPECT_EQ(list.current()->LastName.text(), QString::fromLatin1(c.currentAfter)) << c.current << c.removed;
        EXPECT_FALSE(indexOrder(list).contains(removed));
        EXPECT_FALSE(fileOrder(list).contains(removed));
        EXPECT_EQ(list.count(), 3);
        EXPECT_TRUE(list.isModified());
    }
    // Positions 0 and 2 lie outside a one-entry list and are refused without marking it modified;
    // removing the only entry leaves position 0 and no current entry.
    EntryList list;
    fill(list, {"A"});
    EXPECT_FALSE(list.removeAt(0));
    EXPECT_FALSE(list.removeAt(2));
    EXPECT_FALSE(list.isModified());
    EXPECT_TRUE(list.removeAt(1));
    EXPECT_EQ(list.currentPosition(), 0);
    EXPECT_EQ(list.current(), nullptr);
}

// The current B is renamed D, and currentEdited moves it behind the two existing Ds to position 3,
// where it stays current.
TEST(EntryList, EditedEntryMovesAfterEqualKeys)
{
    EntryList list;
    fill(list, {"B", "D", "D", "F"});
    list.setCurrentPosition(1);
    TPhoneBookEntry *edited = list.current();
    edited->LastName.setBytes("D");
    list.currentEdited();
    EXPECT_EQ(list.current(), edited);
    EXPECT_EQ(list.currentPosition(), 3);
    EXPECT_EQ(indexOrder(list), QStringList({"D", "D", "D", "F"}));
    EXPECT_TRUE(list.isModified());
}

// takeChain empties the list, and prependChain puts the taken entries, in their own order, ahead
// of those appended since.
TEST(EntryList, MergedChainsKeepBothFileOrders)
{
    EntryList list;
    fill(list, {"Z", "Y", "X"});
    EntryList::Chain first = list.takeChain();
    EXPECT_TRUE(list.isEmpty());
    list.append(named("B"));
    list.append(named("A"));
    list.prependChain(std::move(first));
    EXPECT_EQ(fileOrder(list), QStringList({"Z", "Y", "X", "B", "A"}));
}

TEST(EntryList, KeyPrefixFollowsTheNormalisedKeyThroughEdits)
{
    EntryList list;
    list.append(entryWith({{FieldId::LastName, "Brown"}, {FieldId::Town, QStringLiteral("évian")}}));
    list.append(entryWith({{FieldId::LastName, "Adams"}}));
    // Key 2 orders by town here: Brown's évian gives EVIA, and Adams, who has no town, sorts first
    // under *ADA.
    list.sortBy(2);
    EXPECT_EQ(list.keyPrefix(1), "*ADA"); // no town: the fallback key
    EXPECT_EQ(list.keyPrefix(2), "EVIA"); // folded and upper-cased
    // Giving Adams the town Zug moves it to position 2, after EVIA; position 3 is past the end, so
    // its prefix is empty.
    list.setCurrentPosition(1);
    EntryFields::setText(*list.current(), FieldId::Town, u"Zug");
    list.currentEdited();
    EXPECT_EQ(list.currentPosition(), 2);
    EXPECT_EQ(list.keyPrefix(2), "ZUGA");
    EXPECT_EQ(list.keyPrefix(3), "");
}

// Renaming Brown to Zorn breaks the sort order, yet rekeyInPlace keeps it at position 2, renews
// its key prefix and leaves position 3 current. Positions 0 and 4 are outside the list and return
// false.
TEST(EntryList, RekeyInPlaceKeepsThePositionAndRenewsTheKey)
{
    EntryList list;
    fill(list, {"Adams", "Brown", "Clark"});
    list.setCurrentPosition(3);
    const quint64 version = list.structureVersion();
    EntryFields::setText(*list.at(2), FieldId::LastName, u"Zorn");
    ASSERT_TRUE(list.rekeyInPlace(2));
    EXPECT_EQ(indexOrder(list), QStringList({"Adams", "Zorn", "Clark"}));
    EXPECT_EQ(list.keyPrefix(2), "ZORN");
    EXPECT_EQ(list.currentPosition(), 3);
    EXPECT_NE(list.structureVersion(), version); // tabs built from the old prefixes are stale
    EXPECT_FALSE(list.isModified());             // the command that wrote decides that
    for (int outside : {0, 4})
        EXPECT_FALSE(list.rekeyInPlace(outside)) << outside;
}
