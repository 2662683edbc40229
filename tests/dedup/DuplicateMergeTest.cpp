/*
 * Checks DuplicateMerge, which builds one merged entry from a list of entry pointers and records
 * field conflicts for the caller to settle. The caller settles them with choose and with
 * chooseSex. The first test covers how text fields, e-mails, comments, flags and Sex combine
 * across three entries. The second covers how a joined comment is cut to the field's capacity, and
 * the third which Sex values become choices. merged() is read again after each choose call,
 * because choosing rewrites the merged entry.
 */
#include "dedup/DuplicateMerge.h"

#include "common/EntryBuilder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DuplicateMergeTest, NonEmptyFieldsWinConflictsAreOfferedCommentsJoined)
{
    using F = FieldId;
    // a, b and c overlap on purpose: LastName differs only in case, a's e-mail reappears in b in
    // upper case, and c repeats a's comment.
    TPhoneBookEntry a = entryWith({{F::LastName, u"Roy"_s},
                                   {F::FirstName, u"Jean"_s},
                                   {F::Phone1, u"555-0101"_s},
                                   {F::EMail, u"jean@roy.example"_s},
                                   {F::Comment, u"First"_s}});
    a.Sex = 3;
    a.setFlag(0, true);
    TPhoneBookEntry b = entryWith({{F::LastName, u"ROY"_s},
                                   {F::FirstName, u"Jean"_s},
                                   {F::Town, u"Laval"_s},
                                   {F::EMail, u"JEAN@roy.example"_s},
                                   {F::Comment, u"Second"_s},
                                   {F::CieComment, u"Work note"_s}});
    // An address no other entry has, so it should fill the merged entry's second slot.
    b.EMail[1].setText(u"j@work.example");
    b.Sex = 1;
    b.setFlag(5, true);
    TPhoneBookEntry c = entryWith({{F::LastName, u"Roy"_s}, {F::Comment, u"First"_s}});

    DuplicateMerge merge({&a, &b, &c});
    const TPhoneBookEntry &m = merge.merged();
    // Empty fields take the first non-empty value in entry order, so Town comes from b and Phone1
    // from a. Comment joins the distinct comments with CRLF, and c's repeated First is not added a
    // second time.
    EXPECT_EQ(m.LastName.text(), u"Roy"_s);
    EXPECT_EQ(m.Town.text(), u"Laval"_s);
    EXPECT_EQ(m.Phone1.text(), u"555-0101"_s);
    EXPECT_EQ(m.Comment.text(), u"First\r\nSecond"_s);
    EXPECT_EQ(m.CieComment.text(), u"Work note"_s);
    // The upper-case copy of the same address is dropped rather than offered as a conflict. The
    // slots fill from the distinct addresses in order.
    EXPECT_EQ(m.EMail[0].text(), u"jean@roy.example"_s);
    EXPECT_EQ(m.EMail[1].text(), u"j@work.example"_s);
    EXPECT_TRUE(m.EMail[2].isEmpty());
    // A flag set in any entry is set in the result: flag 0 comes from a and flag 5 from b.
    EXPECT_TRUE(m.flag(0));
    EXPECT_TRUE(m.flag(5));
    // b's Sex of 1 replaces a's 3.
    EXPECT_EQ(m.Sex, 1);

    // Only LastName conflicts. Its values are Roy and ROY, each listed once in first-seen order,
    // although c repeats Roy.
    ASSERT_EQ(merge.conflicts().size(), 1u);
    EXPECT_EQ(merge.conflicts()[0].field, F::LastName);
    EXPECT_EQ(merge.conflicts()[0].values, (std::vector<QByteArray>{"Roy", "ROY"}));
    // choose takes an index into the field's conflict values. Index 2 is past the two values, and
    // Town has no conflict, so both later calls return false.
    EXPECT_TRUE(merge.choose(F::LastName, 1));
    EXPECT_EQ(merge.merged().LastName.text(), u"ROY"_s);
    EXPECT_FALSE(merge.choose(F::LastName, 2));
    EXPECT_FALSE(merge.choose(F::Town, 0));
}

TEST(DuplicateMergeTest, JoinedCommentIsCutToTheField)
{
    // Two 1500-character comments plus the CRLF exceed the Comment capacity. The cut falls at the
    // end: all of a's text, the CRLF and the start of b's text remain.
    const QString half(1500, u'x');
    const TPhoneBookEntry a = entryWith({{FieldId::Comment, half}});
    const TPhoneBookEntry b = entryWith({{FieldId::Comment, QString(1500, u'y')}});
    DuplicateMerge merge({&a, &b});
    EXPECT_EQ(merge.merged().Comment.length(), decltype(a.Comment)::Capacity);
    EXPECT_TRUE(merge.merged().Comment.text().startsWith(half + u"\r\ny"_s));
}

TEST(DuplicateMergeTest, MaleAndFemaleAreAChoiceNotApplicableIsNot)
{
    struct Case
    {
        std::vector<std::int32_t> sexes;
        std::int32_t merged;
        std::vector<std::int32_t> choices;
    };
    // Case 1: 2 is the only value other than 3, and it wins. Case 3: both 1 and 2 appear, so they
    // become choices in first-seen order, and the merged value starts as the first of them, 2.
    const Case cases[] = {
        {{3, 2, 3}, 2, {}},
        {{0, 3}, 0, {}}, // nothing stated: the first entry's value stays
        {{2, 3, 1, 2}, 2, {2, 1}},
    };
    for (const Case &c : cases) {
        std::vector<TPhoneBookEntry> entries;
        for (std::int32_t sex : c.sexes) {
            entries.push_back(entryWith({{FieldId::LastName, u"Roy"_s}}));
            entries.back().Sex = sex;
        }
        std::vector<const TPhoneBookEntry *> pointers;
        for (const TPhoneBookEntry &e : entries)
            pointers.push_back(&e);
        DuplicateMerge merge(pointers);
        EXPECT_EQ(merge.merged().Sex, c.merged) << c.sexes.size();
        EXPECT_EQ(merge.sexChoices(), c.choices) << c.sexes.size();
    }
    TPhoneBookEntry a = entryWith({});
    a.Sex = 1;
    TPhoneBookEntry b = entryWith({});
    b.Sex = 2;
    DuplicateMerge merge({&a, &b});
    // chooseSex indexes sexChoices, which here is 1 then 2. Index 1 picks 2; index 2 is out of
    // range, so it returns false and leaves 2 in place.
    EXPECT_TRUE(merge.chooseSex(1));
    EXPECT_EQ(merge.merged().Sex, 2);
    EXPECT_FALSE(merge.chooseSex(2));
    EXPECT_EQ(merge.merged().Sex, 2);
}

} // namespace
