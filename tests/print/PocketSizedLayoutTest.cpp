/*
 * Checks the pocket-sized layout, which prints nine cards per sheet as the grids StringGrid1 to
 * StringGrid9. On the first sheet, card 1 is the cover and cards 2 to 9 hold the list. A list card
 * has 25 rows of two columns, a name and a number. A letter heading is padded with 40 spaces, the
 * first number sits on the name's row and every further number gets its own row with a suffix. The
 * tests follow where a heading moves when it runs short of room, how an entry cut at the end of a
 * sheet continues on the next one, and how the cards are numbered.
 */
#include "print/layouts/PocketSizedLayout.h"

#include "PrintFixtures.h"
#include "print/PrintJob.h"

#include <gtest/gtest.h>

namespace {

// Text expected in both columns of row 24 on a card left empty.
const QString kLine = QStringLiteral("_ _ _ _ _ _ _ _ _ _ _ _");

class PocketTest : public ::testing::Test
{
protected:
    void build()
    {
        m_walk = m_book.walk();
        m_layout = std::make_unique<PocketSizedLayout>(m_walk, testContext());
    }
    // Card 1 to 9 of the template.
    const PageControl &card(int k) const { return m_layout->page().control(QStringLiteral("StringGrid%1").arg(k)); }
    // The row's cells, name first and number second.
    QStringList row(int k, int r) const { return card(k).cells[r]; }

    SmallBook m_book;
    PrintWalk m_walk;
    std::unique_ptr<PocketSizedLayout> m_layout;
};

TEST_F(PocketTest, AnEmptyBookPrintsTheCoverAndEightEmptyNumberedCards)
{
    build();
    PrintJob job(*m_layout);
    EXPECT_EQ(job.countPages(), 1);
    ASSERT_TRUE(job.positionFirst({}));
    EXPECT_EQ(job.gaugeLabel(), "Page 1 of 1");
    const PageTemplate &p = m_layout->page();
    // On the cover sheet the first grid and its page number are hidden to make room for the cover
    // photo and date.
    EXPECT_FALSE(p.control("StringGrid1").visible);
    EXPECT_FALSE(p.control("PageNo1").visible);
    EXPECT_TRUE(p.control("PhotoCouvertureBW").visible);
    EXPECT_EQ(p.control("PhotoCouvertureBW").bounds.topLeft(), QPoint(45, 70));
    EXPECT_EQ(p.control("TodayDate").bounds.topLeft(), QPoint(109, 315));
    for (int k = 2; k <= 9; ++k) {
        // Card numbers count list cards only, so card k reads "Page k-1".
        EXPECT_EQ(p.control(QStringLiteral("PageNo%1").arg(k)).text, QStringLiteral("Page %1").arg(k - 1));
        EXPECT_EQ(row(k, 0), (QStringList{PocketSizedLayout::notesHeading(), ""}));
        EXPECT_EQ(row(k, 1), (QStringList{"", ""}));
        EXPECT_EQ(row(k, 24), (QStringList{kLine, kLine}));
    }
    EXPECT_EQ(PocketSizedLayout::notesHeading(), QString(36, ' ') + "- NOTES -");
}

// Phone1 needs no suffix, but a number that stands first without Phone1, as Avery's pager does,
// still carries its suffix on the name row.
TEST_F(PocketTest, NumbersFollowTheNameWithTheirSuffixes)
{
    TPhoneBookEntry full = entryWith({{FieldId::LastName, "Abel"},
                                      {FieldId::FirstName, "Ann"},
                                      {FieldId::Phone1, "1"},
                                      {FieldId::Fax, "3"},
                                      {FieldId::Pager, "6"}});
    m_book.add(full);
    m_book.add(entryWith({{FieldId::LastName, "Avery"}, {FieldId::Pager, "66"}}));
    m_book.add(entryWith({{FieldId::LastName, "Bare"}}));
    build();
    // `fillLayout` takes the counter by reference.
    int count = 1;
    // Everything fits on this one sheet, so the returned start is PrintWalk::None.
    EXPECT_EQ(m_layout->fillLayout(0, count), PrintWalk::None);
    // Row 0 of a list card stays blank, the heading takes row 1 and the first entry row 3.
    EXPECT_EQ(row(2, 0), (QStringList{"", ""}));
    EXPECT_EQ(row(2, 1), (QStringList{QString(40, ' ') + "- A -", ""}));
    EXPECT_EQ(row(2, 3), (QStringList{"Abel, Ann", "1"}));
    EXPECT_EQ(row(2, 4), (QStringList{"", "3 [Fax]"}));
    EXPECT_EQ(row(2, 5), (QStringList{"", "6 [Pgr]"}));
    EXPECT_EQ(row(2, 6), (QStringList{"Avery", "66 [Pgr]"}));
    // Avery ends at row 6 and the B heading lands two rows further down, at row 8.
    EXPECT_EQ(row(2, 8), (QStringList{QString(40, ' ') + "- B -", ""}));
    // An entry without numbers leaves no row: the rest of the card is emptied.
    EXPECT_EQ(row(2, 10), (QStringList{"", ""}));
    EXPECT_EQ(row(2, 24), (QStringList{"", ""}));
    // Card 3 was never reached, so it is printed as an empty notes card.
    EXPECT_EQ(row(3, 0), (QStringList{PocketSizedLayout::notesHeading(), ""}));
}

// After A20 on row 22, only rows 23 and 24 remain, which is too few for the B heading and its
// entry. The heading starts card 3 at row 1 instead.
TEST_F(PocketTest, AHeadingWithTwoRowsLeftMovesToTheNextCard)
{
    m_book.addMany("A", 20, "5"); // rows 3 to 22 of the first list card
    m_book.add("Bell", {}, "7");
    build();
    int count = 1;
    m_layout->fillLayout(0, count);
    EXPECT_EQ(row(2, 22), (QStringList{"A20", "5"}));
    EXPECT_EQ(row(2, 23), (QStringList{"", ""}));
    EXPECT_EQ(row(2, 24), (QStringList{"", ""}));
    EXPECT_EQ(row(3, 1), (QStringList{QString(40, ' ') + "- B -", ""}));
    EXPECT_EQ(row(3, 3), (QStringList{"Bell", "7"}));
}

TEST_F(PocketTest, AnEntryCutByTheSheetResumesWithItsRemainingNumbers)
{
    // 22 rows on the first list card, 25 on each of the next six, 23 on the ninth.
    m_book.addMany("A", 22 + 6 * 25 + 23, "5");
    m_book.add(entryWith({{FieldId::LastName, "Axel"},
                          {FieldId::Phone1, "1"},
                          {FieldId::Phone2, "2"},
                          {FieldId::Fax, "3"},
                          {FieldId::WorkPhone, "4"},
                          {FieldId::Cellular, "5"},
                          {FieldId::Pager, "6"}}));
    m_book.add("Bell", {}, "7");
    build();
    PrintJob job(*m_layout);
    // Pocket counters go up by one per sheet, so two sheets give 2.
    EXPECT_EQ(job.countPages(), 2);
    job.positionFirst({});
    EXPECT_EQ(row(9, 23), (QStringList{"Axel", "1"}));
    EXPECT_EQ(row(9, 24), (QStringList{"", "2"})); // the empty-card line gives way
    ASSERT_TRUE(job.prepareNextPage());
    EXPECT_EQ(job.gaugeLabel(), "Page 2 of 2");
    // The remaining numbers open card 1 of the second sheet from row 0, with empty names and their
    // suffixes kept.
    EXPECT_EQ(row(1, 0), (QStringList{"", "3 [Fax]"}));
    EXPECT_EQ(row(1, 1), (QStringList{"", "4 [Wrk]"}));
    EXPECT_EQ(row(1, 2), (QStringList{"", "5 [Cel]"}));
    EXPECT_EQ(row(1, 3), (QStringList{"", "6 [Pgr]"}));
    EXPECT_EQ(row(1, 5), (QStringList{QString(40, ' ') + "- B -", ""}));
    EXPECT_EQ(row(1, 7), (QStringList{"Bell", "7"}));
    const PageTemplate &p = m_layout->page();
    EXPECT_TRUE(p.control("StringGrid1").visible);
    // On the second sheet card 1 is a list card, and numbering continues after the eight list
    // cards of the first sheet.
    EXPECT_EQ(p.control("PageNo1").text, "Page 9");
    EXPECT_EQ(p.control("PageNo9").text, "Page 17");
    EXPECT_FALSE(job.prepareNextPage());
    // Stepping back rebuilds the first sheet with the same cut.
    EXPECT_TRUE(job.preparePrevPage());
    EXPECT_EQ(row(9, 23), (QStringList{"Axel", "1"}));
    EXPECT_FALSE(job.preparePrevPage());
}

} // namespace
