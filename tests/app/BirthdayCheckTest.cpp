/*
 * Tests the birthday reminder. lineFor builds one announcement for an entry from the settings,
 * today and a date format: "IN n DAY(S)" or "TODAY", the name, the birthday text as stored and the
 * age reached, ended by CR LF, or an empty string when nothing is due. tick walks the book in
 * index order, flags each announced entry so a later tick skips it, and calls an optional hook
 * before each entry; a hook that clears or re-sorts the book stops the walk, reported as
 * interrupted. checkNow runs the same check on demand and leaves the caller's settings as they
 * were.
 */
#include "app/BirthdayCheck.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"

#include <gtest/gtest.h>

namespace {

const DateFormat kUs = DateFormat::fromStoredText(u"/MM/DD/YYYY");

TPhoneBookEntry person(const QString &first, const QString &last, const QString &birthday)
{
    return entryWith({{FieldId::FirstName, first}, {FieldId::LastName, last}, {FieldId::Birthday, birthday}});
}

struct LineCase
{
    const char *what;
    QDate today;
    const char *birthday;
    BirthdaySettings settings;
    const char *expected; // without the line end; empty = not announced
};

} // namespace

TEST(BirthdayCheck, AnnouncementLines)
{
    // As the cases show, the first field switches the reminder on, the second is how many days
    // ahead count, and the third decides whether a birthday falling today is announced.
    const BirthdaySettings on3{true, 3, true};
    // At the turn of the year the next birthday is 3 days ahead in the following year, so the age
    // counts to that year: 2001 - 1960 = 41. A window of 5 takes a birthday 5 days ahead and a
    // window of 4 does not. A text in another order than the format gives (year first, day first)
    // reads as nothing, and a 29 February birthday is announced only in a leap year.
    const LineCase cases[] = {
        {"turn of the year counts next year's age", QDate(2000, 12, 30), "01/02/1960", on3,
         "IN 3 DAYS: Ann Lee 's birthday is 01/02/1960 (age: 41)"},
        {"tomorrow is singular",
         QDate(2000, 6, 14),
         "06/15/1970",
         {true, 1, false},
         "IN 1 DAY: Ann Lee 's birthday is 06/15/1970 (age: 30)"},
        {"later this year", QDate(2000, 6, 13), "06/15/1970", on3,
         "IN 2 DAYS: Ann Lee 's birthday is 06/15/1970 (age: 30)"},
        {"last day of the window",
         QDate(2000, 6, 10),
         "06/15/1970",
         {true, 5, true},
         "IN 5 DAYS: Ann Lee 's birthday is 06/15/1970 (age: 30)"},
        {"one day past the window", QDate(2000, 6, 10), "06/15/1970", {true, 4, true}, ""},
        {"today announced when asked", QDate(2000, 6, 15), "06/15/1970", on3,
         "TODAY: Ann Lee 's birthday is 06/15/1970 (age: 30)"},
        {"today silent otherwise", QDate(2000, 6, 15), "06/15/1970", {true, 3, false}, ""},
        {"just passed", QDate(2000, 6, 16), "06/15/1970", on3, ""},
        {"text kept as stored", QDate(2000, 6, 14), "6/15/1970", on3,
         "IN 1 DAY: Ann Lee 's birthday is 6/15/1970 (age: 30)"},
        {"other date format", QDate(2000, 6, 14), "1970-06-15", on3, ""},
        {"day and month swapped", QDate(2000, 6, 14), "15/06/1970", on3, ""},
        {"unreadable", QDate(2000, 6, 14), "soon", on3, ""},
        {"empty", QDate(2000, 6, 14), "", on3, ""},
        {"29 February in a common year", QDate(2001, 2, 27), "02/29/1960", on3, ""},
        {"29 February in a leap year", QDate(2004, 2, 27), "02/29/1960", on3,
         "IN 2 DAYS: Ann Lee 's birthday is 02/29/1960 (age: 44)"},
        {"29 February on the day", QDate(2004, 2, 29), "02/29/1960", on3,
         "TODAY: Ann Lee 's birthday is 02/29/1960 (age: 44)"},
        {"no window", QDate(2000, 6, 14), "06/15/1970", {true, 0, true}, ""},
        {"negative window", QDate(2000, 6, 14), "06/15/1970", {true, -5, true}, ""},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.what);
        const TPhoneBookEntry e = person("Ann", "Lee", QString::fromLatin1(c.birthday));
        const QString expected = *c.expected ? QString::fromLatin1(c.expected) + "\r\n" : QString();
        EXPECT_EQ(BirthdayCheck::lineFor(e, c.settings, c.today, kUs), expected);
    }
}

TEST(BirthdayCheck, OtherUserFormatReadsItsOwnOrder)
{
    const DateFormat german = DateFormat::fromStoredText(u".DD.MM.YYYY");
    const TPhoneBookEntry e = person("Jo", "Roth", "15.06.1970");
    // The same text is announced under the day-first format and silent under the month-first one:
    // lineFor reads a birthday only in the format it is handed.
    EXPECT_EQ(BirthdayCheck::lineFor(e, {true, 1, true}, QDate(2000, 6, 14), german),
              "IN 1 DAY: Jo Roth 's birthday is 15.06.1970 (age: 30)\r\n");
    EXPECT_EQ(BirthdayCheck::lineFor(e, {true, 1, true}, QDate(2000, 6, 14), kUs), "");
}

class BirthdayTick : public ::testing::Test
{
protected:
    const QDate today{2000, 6, 14};

    void SetUp() override
    {
        // File order differs from name order so that the walk order shows.
        list.append(person("Zoe", "Young", "06/15/1980"));
        list.append(person("Bob", "Adams", "06/16/1950"));
        list.append(person("Cy", "Moss", "01/01/1990"));
        list.append(person("Di", "Nash", ""));
        // After this sort the index follows last names, unlike file order; index 1 is the entry
        // due in two days and index 2 the one due months later.
        list.sortBy(SortKeys::LastName);
    }

    EntryList list;
};

TEST_F(BirthdayTick, AnnouncesInIndexOrderOnceAndLeavesTheBookUnmodified)
{
    // With a 3-day window only the entries due in 1 and 2 days are announced, in index order, so
    // the one due later by date comes first.
    const BirthdayCheck::Result first = BirthdayCheck::tick(list, {true, 3, true}, today, kUs);
    EXPECT_EQ(first.message, "IN 2 DAYS: Bob Adams 's birthday is 06/16/1950 (age: 50)\r\n"
                             "IN 1 DAY: Zoe Young 's birthday is 06/15/1980 (age: 20)\r\n");
    EXPECT_FALSE(first.interrupted);
    EXPECT_EQ(first.fullText(), "There are the following birthdays:\r\n\r\n" + first.message);
    EXPECT_FALSE(list.isModified());
    EXPECT_TRUE(list.at(1)->birthdayAnnounced());  // Adams
    EXPECT_FALSE(list.at(2)->birthdayAnnounced()); // Moss, not due

    // Both due entries now carry the announced flag, so a second tick on the same day finds
    // nothing.
    const BirthdayCheck::Result second = BirthdayCheck::tick(list, {true, 3, true}, today, kUs);
    EXPECT_TRUE(second.isEmpty());
}

TEST_F(BirthdayTick, ReminderOffFindsNothing)
{
    // With the reminder off tick neither announces nor flags any entry.
    const BirthdayCheck::Result r = BirthdayCheck::tick(list, {false, 3, true}, today, kUs);
    EXPECT_TRUE(r.isEmpty());
    for (int i = 1; i <= list.indexSize(); ++i)
        EXPECT_FALSE(list.at(i)->birthdayAnnounced());
}

TEST_F(BirthdayTick, CheckNowAnnouncesAgainWithThreeDaysAndRestoresTheSettings)
{
    BirthdaySettings settings{true, 1, false};
    EXPECT_EQ(BirthdayCheck::tick(list, settings, today, kUs).message,
              "IN 1 DAY: Zoe Young 's birthday is 06/15/1980 (age: 20)\r\n");

    // Reminder off: a window of 3 days; Young is announced again despite its flag.
    settings = {false, 1, false};
    const BirthdayCheck::Result r = BirthdayCheck::checkNow(list, settings, today, kUs);
    EXPECT_EQ(r.message, "IN 2 DAYS: Bob Adams 's birthday is 06/16/1950 (age: 50)\r\n"
                         "IN 1 DAY: Zoe Young 's birthday is 06/15/1980 (age: 20)\r\n");
    // The settings passed in compare equal afterwards, whatever checkNow used during its walk.
    EXPECT_EQ(settings, (BirthdaySettings{false, 1, false}));
}

TEST_F(BirthdayTick, CheckNowKeepsTheUsersWindowAndIncludesToday)
{
    BirthdaySettings settings{true, 1, false};
    // With the reminder on, checkNow keeps the one-day window but still announces today's birthday
    // although the third setting is false.
    const BirthdayCheck::Result r = BirthdayCheck::checkNow(list, settings, QDate(2000, 6, 15), kUs);
    EXPECT_EQ(r.message, "IN 1 DAY: Bob Adams 's birthday is 06/16/1950 (age: 50)\r\n"
                         "TODAY: Zoe Young 's birthday is 06/15/1980 (age: 20)\r\n");
    EXPECT_EQ(settings, (BirthdaySettings{true, 1, false}));
}

TEST_F(BirthdayTick, HookRunsBeforeEachEntry)
{
    int calls = 0;
    BirthdayCheck::tick(list, {true, 3, true}, today, kUs, [&] { ++calls; });
    // One hook call per index entry, whether or not that entry is due.
    EXPECT_EQ(calls, list.indexSize());
}

TEST_F(BirthdayTick, BookFreedDuringTheHookStopsTheWalk)
{
    int calls = 0;
    const auto freeOnSecond = [&] {
        // Clearing on the second call: the first entry in index order was already announced, and
        // the walk stops there without reading any freed entry.
        if (++calls == 2)
            list.clear();
    };
    const BirthdayCheck::Result r = BirthdayCheck::tick(list, {true, 3, true}, today, kUs, freeOnSecond);
    EXPECT_TRUE(r.interrupted);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(r.message, "IN 2 DAYS: Bob Adams 's birthday is 06/16/1950 (age: 50)\r\n");
}

TEST_F(BirthdayTick, BookReorderedDuringTheHookStopsTheWalk)
{
    int calls = 0;
    const auto resort = [&] {
        if (++calls == 1)
            list.sortBy(SortKeys::LastName); // rebuilds the index
    };
    // The re-sort on the first call rebuilds the index before any entry is read, so nothing is
    // announced or flagged and the next tick announces both due entries.
    const BirthdayCheck::Result r = BirthdayCheck::tick(list, {true, 3, true}, today, kUs, resort);
    EXPECT_TRUE(r.interrupted);
    EXPECT_TRUE(r.isEmpty());
    // The next tick walks the new order from the start.
    EXPECT_EQ(BirthdayCheck::tick(list, {true, 3, true}, today, kUs).message,
              "IN 2 DAYS: Bob Adams 's birthday is 06/16/1950 (age: 50)\r\n"
              "IN 1 DAY: Zoe Young 's birthday is 06/15/1980 (age: 20)\r\n");
}
