/*
 * Checks that DuplicateFinder::find groups entries of a sorted EntryList that share a name, an
 * e-mail or a phone key. The first test puts each pair of entries in a fresh two-entry book. It
 * then expects either no group, or one group holding both entries with the given reason. The
 * second test builds a seven-entry book where keys chain entries together, and checks group order,
 * member positions and reasons. Every book is sorted by last name before find is called, and
 * positions are those of the sorted index.
 */
#include "dedup/DuplicateFinder.h"

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using DuplicateFinder::Reason;

namespace {

using Fields = std::vector<std::pair<FieldId, QString>>;

// Starts from TPhoneBookEntry::blank(), so every field not listed keeps the blank entry's value.
TPhoneBookEntry entryOf(const Fields &fields)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    for (const auto &[id, value] : fields)
        EntryFields::setText(e, id, value);
    return e;
}

// One case of the table: two entries, plus the reason both members must carry.
struct Pair
{
    const char *what;
    Fields a;
    Fields b;
    std::optional<Reason> reason; // nullopt: not alike
};

TEST(DuplicateFinderTest, LookAlikeAndDifferentPairs)
{
    using F = FieldId;
    // The name cases show that case, accents and letters such as ø and Æ fold away, and that
    // spaces and a comma are ignored. Name words match whichever of last or first name holds them,
    // but an extra word such as Paul breaks the match. E-mail and phone keys match across
    // different slots. An address repeated within one entry makes no group, and neither do the
    // text none or phone texts with only two digits.
    const std::vector<Pair> pairs = {
        {"same name",
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         Reason::Name},
        {"case",
         {{F::LastName, u"ROY"_s}, {F::FirstName, u"jean"_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         Reason::Name},
        {"accents",
         {{F::LastName, u"Bélanger"_s}, {F::FirstName, u"Hélène"_s}},
         {{F::LastName, u"Belanger"_s}, {F::FirstName, u"Helene"_s}},
         Reason::Name},
        {"letters without accents",
         {{F::LastName, u"Søren"_s}, {F::FirstName, u"Æsa"_s}},
         {{F::LastName, u"soren"_s}, {F::FirstName, u"aesa"_s}},
         Reason::Name},
        {"first and last swapped",
         {{F::LastName, u"Jean"_s}, {F::FirstName, u"Roy"_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         Reason::Name},
        {"whole name in one field",
         {{F::LastName, u"Jean Roy"_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         Reason::Name},
        {"extra spaces and comma",
         {{F::LastName, u"  Roy, "_s}, {F::FirstName, u" Jean  "_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         Reason::Name},
        {"same e-mail, other case and slot",
         {{F::LastName, u"A"_s}, {F::EMail, u"Jean@Roy.example "_s}},
         {{F::LastName, u"B"_s}, {F::CieEMail, u"jean@roy.example"_s}},
         Reason::Email},
        {"same phone digits",
         {{F::LastName, u"A"_s}, {F::Phone1, u"(514) 555-0101"_s}},
         {{F::LastName, u"B"_s}, {F::Cellular, u"514.555.0101"_s}},
         Reason::Phone},
        {"different first name",
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jeanne"_s}},
         std::nullopt},
        {"one name more",
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean"_s}},
         {{F::LastName, u"Roy"_s}, {F::FirstName, u"Jean Paul"_s}},
         std::nullopt},
        {"both nameless", {{F::CieName, u"Acme"_s}}, {{F::CieName, u"Other"_s}}, std::nullopt},
        {"different e-mail",
         {{F::LastName, u"A"_s}, {F::EMail, u"a@x.example"_s}},
         {{F::LastName, u"B"_s}, {F::EMail, u"b@x.example"_s}},
         std::nullopt},
        {"one entry's address twice",
         {{F::LastName, u"A"_s}, {F::EMail, u"a@x.example"_s}, {F::CieEMail, u"A@x.example"_s}},
         {{F::LastName, u"B"_s}, {F::EMail, u"b@x.example"_s}},
         std::nullopt},
        {"not an e-mail address",
         {{F::LastName, u"A"_s}, {F::EMail, u"none"_s}},
         {{F::LastName, u"B"_s}, {F::EMail, u"none"_s}},
         std::nullopt},
        {"short phone numbers",
         {{F::LastName, u"A"_s}, {F::Phone1, u"ext. 12"_s}},
         {{F::LastName, u"B"_s}, {F::Phone2, u"12"_s}},
         std::nullopt},
        {"phone digits differ",
         {{F::LastName, u"A"_s}, {F::Phone1, u"555-0101"_s}},
         {{F::LastName, u"B"_s}, {F::Phone1, u"555-0102"_s}},
         std::nullopt},
    };
    for (const Pair &pair : pairs) {
        EntryList book;
        book.append(entryOf(pair.a));
        book.append(entryOf(pair.b));
        // Sorting fixes the positions that find reports; both entries are in the index after it.
        book.sortBy(SortKeys::LastName);
        const std::vector<DuplicateFinder::Group> groups = DuplicateFinder::find(book);
        if (!pair.reason) {
            EXPECT_TRUE(groups.empty()) << pair.what;
            continue;
        }
        // ASSERT returns from the whole test, so a failing case here hides the cases after it
        // until it passes.
        ASSERT_EQ(groups.size(), 1u) << pair.what;
        ASSERT_EQ(groups[0].size(), 2u) << pair.what;
        // Both members of the pair carry the same reason.
        for (const DuplicateFinder::Member &member : groups[0])
            EXPECT_EQ(member.reason, *pair.reason) << pair.what;
    }
}

// Keys chain entries into one group; each member names the first kind of key it shares;
// groups and members follow the book's order.
TEST(DuplicateFinderTest, GroupsJoinThroughAnyKeyInBookOrder)
{
    using F = FieldId;
    // Dupont and Elise match by swapped name. Other reaches Dupont through the same e-mail in
    // another case. Pager reaches Other because its fax digits equal Other's pager digits. Abel
    // and Zola share the same phone digits under different layouts. Alone shares nothing.
    EntryList book;
    book.append(entryWith({{F::LastName, u"Dupont"_s}, {F::FirstName, u"Élise"_s}, {F::EMail, u"e@x.example"_s}}));
    book.append(entryWith({{F::LastName, u"Zola"_s}, {F::Phone1, u"555 0199"_s}}));
    book.append(entryWith({{F::LastName, u"Other"_s}, {F::EMail, u"E@x.example"_s}, {F::Pager, u"5550177"_s}}));
    book.append(entryWith({{F::LastName, u"Alone"_s}}));
    book.append(entryWith({{F::LastName, u"Elise"_s}, {F::FirstName, u"Dupont"_s}}));
    book.append(entryWith({{F::LastName, u"Abel"_s}, {F::CiePhone, u"555-0199"_s}}));
    book.append(entryWith({{F::LastName, u"Pager"_s}, {F::CieFax, u"555-0177"_s}}));
    book.sortBy(SortKeys::LastName);
    // Abel 1, Alone 2, Dupont 3, Elise 4, Other 5, Pager 6, Zola 7
    const std::vector<DuplicateFinder::Group> groups = DuplicateFinder::find(book);
    // Two groups: Abel with Zola, and the chain of four; Alone stays out.
    ASSERT_EQ(groups.size(), 2u);
    // Flattens a group into position and reason pairs so a whole group compares in one check.
    const auto positions = [](const DuplicateFinder::Group &g) {
        std::vector<std::pair<int, Reason>> out;
        for (const auto &m : g)
            out.emplace_back(m.position, m.reason);
        return out;
    };
    // The Abel group comes first because its first member is at position 1. Other is marked Email
    // although it also shares digits with Pager. Pager is marked Phone, since it joins only
    // through those digits.
    EXPECT_EQ(positions(groups[0]), (std::vector<std::pair<int, Reason>>{{1, Reason::Phone}, {7, Reason::Phone}}));
    EXPECT_EQ(positions(groups[1]), (std::vector<std::pair<int, Reason>>{
                                        {3, Reason::Name}, {4, Reason::Name}, {5, Reason::Email}, {6, Reason::Phone}}));
    // reasonName turns a Reason into its text; Email gives email.
    EXPECT_EQ(DuplicateFinder::reasonName(Reason::Email), u"email"_s);
}

} // namespace
