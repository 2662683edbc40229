/*
 * Checks FindWalk, which scans an EntryList for the entries an EntryMatcher accepts. Positions are
 * 1-based in the list's sorted order, and the scan never wraps past the end. `next` gives the
 * first match from a start position, `count` counts matches, `all` lists them and `previewLines`
 * turns them into sorted name lines. A 9001-entry book sorted opposite to its memory order must
 * give exactly what a plain loop over the sorted positions gives.
 */
#include "search/FindWalk.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "search/EntryMatcher.h"

#include <gtest/gtest.h>

namespace {

SearchBoxes::FieldSet allFields()
{
    // `set()` with no argument turns on every field bit.
    return SearchBoxes::FieldSet().set();
}

// Entries given as (last, first, town), sorted by last name.
void fill(EntryList &book, std::initializer_list<std::array<QString, 3>> rows)
{
    for (const auto &[last, first, town] : rows)
        book.append(entryWith({{FieldId::LastName, last}, {FieldId::FirstName, first}, {FieldId::Town, town}}));
    // Positions used below are those after this sort.
    book.sortBy(SortKeys::LastName);
}

TEST(FindWalk, WalksForwardFromTheStartAndNeverWraps)
{
    EntryList book;
    fill(book, {{"Adams", "Ann", "Lyon"}, {"Baker", "Bob", "Paris"}, {"Clark", "Cy", "Lyon"}, {"Dale", "Di", "Nice"}});
    const EntryMatcher lyon(QStringLiteral("lyon"), allFields());
    struct Case
    {
        int start;
        std::optional<int> expected;
    };
    // Start 0 behaves like 1, and starts on or past Dale, the last entry, find nothing.
    const Case cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, std::nullopt}, {5, std::nullopt}, {0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        const std::optional<FindWalk::Match> m = FindWalk::next(book, c.start, lyon);
        ASSERT_EQ(m.has_value(), c.expected.has_value());
        if (m) {
            EXPECT_EQ(m->position, *c.expected);
            EXPECT_EQ(m->field, FieldId::Town);
        }
    }
    EXPECT_EQ(FindWalk::count(book, 1, lyon), 2);
    // An empty search text matches no entry.
    EXPECT_EQ(FindWalk::count(book, 1, EntryMatcher(QString(), allFields())), 0);
}

TEST(FindWalk, PreviewListsEveryNamedMatchSorted)
{
    EntryList book;
    fill(book, {{"Zola", "Emile", "Lyon"},
                {"", "", "Lyon"},
                {"martin", "", "Lyon"},
                {"Adams", "Ann", "Lyon"},
                {"Adams", "Ann", "Lyon"},
                {"", "Bea", "Lyon"},
                {"Other", "", "Paris"}});
    const EntryMatcher lyon(QStringLiteral("LYON"), allFields());
    // Six entries hold Lyon; only Other, in Paris, fails.
    const std::vector<FindWalk::Match> matches = FindWalk::all(book, 1, lyon);
    EXPECT_EQ(matches.size(), 6u);
    // The nameless entry gives no line, the duplicate Adams keeps both lines, "Bea" stands alone,
    // and lower-case "martin" sorts between Bea and Zola, so the sort ignores case.
    EXPECT_EQ(FindWalk::previewLines(book, matches),
              (QStringList{"Adams Ann", "Adams Ann", "Bea", "martin", "Zola Emile"}));
}

// A book large enough to be read by two walkers, one from each end of the memory order, sorted
// in an order unlike its memory order. Whatever the walkers do, the result must be the one a
// plain walk over the sorted positions gives: every entry tested once, matches in sorted order.
TEST(FindWalk, LargeBookGivesWhatAPlainWalkGives)
{
    constexpr int kSize = 9001;
    EntryList book;
    for (int i = 0; i < kSize; ++i) {
        // Lyon appears at multiples of 997 and at the first, second, middle and last entries, so
        // matches fall at both ends and in the middle.
        const QString town = (i % 997 == 0 || i == 1 || i == kSize - 1 || i == kSize / 2) ? "Lyon" : "Paris";
        // The name is kSize - i padded to five digits, so sorting by last name reverses memory
        // order. Odd entries keep the town in Town and even ones in CieTown.
        book.append(entryWith({{FieldId::LastName, QString::number(kSize - i).rightJustified(5, '0')},
                               {i % 2 ? FieldId::Town : FieldId::CieTown, town}}));
    }
    book.sortBy(SortKeys::LastName);
    const auto plainWalk = [&](const EntryMatcher &matcher, int start) {
        std::vector<std::pair<int, FieldId>> out;
        // Sorted positions run from 1 to indexSize inclusive.
        for (int p = start; p <= book.indexSize(); ++p) {
            if (const std::optional<FieldId> field = matcher.firstMatch(*book.at(p)))
                out.emplace_back(p, *field);
        }
        return out;
    };
    const EntryMatcher lyon(QStringLiteral("lyon"), allFields());
    // Every name is at most 09001 and padded to five digits, so each one contains "0" and this
    // matcher accepts every entry.
    const EntryMatcher everyone(QStringLiteral("0"), allFields());
    for (const EntryMatcher *matcher : {&lyon, &everyone}) {
        for (int start : {1, 300, kSize / 2, kSize}) {
            SCOPED_TRACE(start);
            const std::vector<std::pair<int, FieldId>> expected = plainWalk(*matcher, start);
            std::vector<std::pair<int, FieldId>> got;
            for (const FindWalk::Match &m : FindWalk::all(book, start, *matcher))
                got.emplace_back(m.position, m.field);
            EXPECT_EQ(got, expected);
            const std::optional<FindWalk::Match> first = FindWalk::next(book, start, *matcher);
            ASSERT_EQ(first.has_value(), !expected.empty());
            if (first) {
                EXPECT_EQ(first->position, expected.front().first);
            }
        }
    }
    EXPECT_EQ(FindWalk::count(book, 1, everyone), kSize);
}

} // namespace
