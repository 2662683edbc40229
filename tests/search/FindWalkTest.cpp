#include "search/FindWalk.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "search/EntryMatcher.h"

#include <gtest/gtest.h>

namespace {

SearchBoxes::FieldSet allFields()
{
    return SearchBoxes::FieldSet().set();
}

// Entries given as (last, first, town), sorted by last name.
void fill(EntryList &book, std::initializer_list<std::array<QString, 3>> rows)
{
    for (const auto &[last, first, town] : rows)
        book.append(entryWith({{FieldId::LastName, last}, {FieldId::FirstName, first}, {FieldId::Town, town}}));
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
    const std::vector<FindWalk::Match> matches = FindWalk::all(book, 1, lyon);
    EXPECT_EQ(matches.size(), 6u);
    EXPECT_EQ(FindWalk::previewLines(book, matches),
              (QStringList{"Adams Ann", "Adams Ann", "Bea", "martin", "Zola Emile"}));
}

} // namespace
