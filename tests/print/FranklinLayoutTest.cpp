/*
 * Checks how the Franklin planner layout spreads a last-name-ordered book over landscape sheets,
 * each with a left and a right planner page, and runs every test once for each of the two planner
 * styles. The fixture builds a walk from its SmallBook and a FranklinLayout over that walk, in
 * that order. `sheet` fills one sheet at a time, feeding the returned start back in, and reads the
 * four name cells and the two letter boxes. The tests cover the cover sheet, which entries move to
 * the right page or the next sheet, how PrintJob counts and steps through sheets, and the gauge
 * text.
 */
#include "print/layouts/FranklinLayout.h"

#include "PrintFixtures.h"
#include "print/PrintJob.h"
#include "print/PrintStyle.h"

#include <gtest/gtest.h>

namespace {

// Text expected in a name cell that no entry fills.
const QString kCell = QStringLiteral("_ ").repeated(17);

// The test parameter is the print style handed to FranklinLayout.
class FranklinTest : public ::testing::TestWithParam<int>
{
protected:
    void build()
    {
        // The walk is taken from the entries present now, so every `add` must come before `build`.
        m_walk = m_book.walk();
        m_layout = std::make_unique<FranklinLayout>(GetParam(), m_walk, testContext());
    }
    // Names in E1 to E4 and the two letter boxes after filling the sheet from `start`.
    QStringList sheet(int &start, int &count)
    {
        // Returns where the next sheet starts, written back into `start` for the next call;
        // `count` also carries over between calls. In the test below it reaches 5 after the cover
        // and two sheets of two pages each.
        start = m_layout->fillLayout(start, count);
        const PageTemplate &p = m_layout->page();
        QStringList texts;
        for (int e = 1; e <= 4; ++e)
            texts << p.control(QStringLiteral("sgE%1_Name").arg(e)).cell(0, 0);
        // P1 is the left page's letter box and P2 the right one's.
        texts << p.control("P1_LetterOfPage").text << p.control("P2_LetterOfPage").text;
        return texts;
    }

    SmallBook m_book;
    PrintWalk m_walk;
    std::unique_ptr<FranklinLayout> m_layout;
};

TEST_P(FranklinTest, AnEmptyBookGivesTheCoverSheetOnly)
{
    build();
    PrintJob job(*m_layout);
    EXPECT_EQ(job.countPages(), 1);
    const PageTemplate &p = m_layout->page();
    EXPECT_TRUE(p.control("BookTitle").visible);
    // The cover controls are checked at fixed left edges on the landscape sheet.
    EXPECT_EQ(p.control("BookTitle").bounds.left(), 60);
    EXPECT_EQ(p.control("PhotoCouvertureBW").bounds.left(), 160);
    EXPECT_EQ(p.control("lblTodayDate").bounds.left(), 180);
    // The right planner page stays an empty page.
    EXPECT_FALSE(p.control("lblP1_PageTitle").visible);
    EXPECT_TRUE(p.control("lblP2_PageTitle").visible);
    EXPECT_FALSE(p.control("lblP2_PageXofX").visible);
    EXPECT_FALSE(p.control("Bevel1").visible);
    EXPECT_TRUE(p.control("Bevel2").visible);
    EXPECT_TRUE(p.control("PageSeparator").visible);
    EXPECT_TRUE(p.landscape);
}

// With E1 and E2 on the left page and E3 and E4 on the right, Avery, the third A, takes E3. Brown
// cannot join a right page already lettered A, so it opens the next sheet.
TEST_P(FranklinTest, AThirdEntryOfTheLetterGoesToTheRightPage)
{
    m_book.add("Abel");
    m_book.add("Adams");
    m_book.add("Avery");
    m_book.add("Brown");
    build();
    int start = m_walk.skipFrom(0);
    int count = 0;
    // The first fill gives the cover sheet, which the test does not inspect.
    sheet(start, count); // cover
    EXPECT_EQ(sheet(start, count), (QStringList{"Abel", "Adams", "Avery", kCell, "- A -", "- A -"}));
    EXPECT_EQ(m_layout->page().control("lblP1_PageXofX").text, "- Page 1 -");
    EXPECT_EQ(m_layout->page().control("lblP2_PageXofX").text, "- Page 2 -");
    // A right page with no entries shows five spaces in its letter box, and its page number still
    // advances to 4.
    EXPECT_EQ(sheet(start, count), (QStringList{"Brown", kCell, kCell, kCell, "- B -", "     "}));
    EXPECT_EQ(m_layout->page().control("lblP2_PageXofX").text, "- Page 4 -");
    // After the last entry, the returned start is PrintWalk::None.
    EXPECT_EQ(start, PrintWalk::None);
    EXPECT_EQ(count, 5);
}

// Baker's new letter ends the left page after Abel alone, leaving E2 empty, and the right page
// takes the B entries.
TEST_P(FranklinTest, ANewLetterClosesTheLeftPage)
{
    m_book.add("Abel");
    m_book.add("Baker");
    m_book.add("Brown");
    m_book.add("Bush");
    build();
    int start = m_walk.skipFrom(0);
    int count = 0;
    sheet(start, count);
    EXPECT_EQ(sheet(start, count), (QStringList{"Abel", kCell, "Baker", "Brown", "- A -", "- B -"}));
    EXPECT_EQ(sheet(start, count), (QStringList{"Bush", kCell, kCell, kCell, "- B -", "     "}));
}

// Baker may open the right page under B, but Cole, a third letter, does not fit this sheet.
TEST_P(FranklinTest, ThirdLetterOnTheRightPageWaitsForTheNextSheet)
{
    m_book.add("Abel");
    m_book.add("Abbott");
    m_book.add("Baker");
    m_book.add("Cole");
    build();
    int start = m_walk.skipFrom(0);
    int count = 0;
    sheet(start, count);
    EXPECT_EQ(sheet(start, count), (QStringList{"Abel", "Abbott", "Baker", kCell, "- A -", "- B -"}));
    EXPECT_EQ(sheet(start, count).front(), "Cole");
}

// Sheet one holds A1 and A2 on the left and A3 on the right; sheet two holds the four B entries.
TEST_P(FranklinTest, JobCountsPlannerPagesAndStepsBackTwo)
{
    m_book.addMany("A", 3);
    m_book.addMany("B", 4);
    build();
    PrintJob job(*m_layout);
    EXPECT_EQ(job.countPages(), 5); // cover, then two sheets of two planner pages
    ASSERT_TRUE(job.positionFirst(PageSelection::pages(2, 0)));
    EXPECT_EQ(job.pageCount(), 3); // the first sheet holds planner pages 1 and 2
    EXPECT_EQ(job.gaugeLabel(), "Page 3 of 5");
    ASSERT_TRUE(job.prepareNextPage());
    EXPECT_EQ(job.gaugeLabel(), "Page 5 of 5");
    // Each step back moves one sheet, which is two counters (5, then 3, then 1); stepping back
    // from the cover fails.
    EXPECT_TRUE(job.preparePrevPage());
    EXPECT_EQ(job.pageCount(), 3);
    EXPECT_TRUE(job.preparePrevPage());
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_FALSE(job.preparePrevPage());
}

// Abel is on the left page and Baker on the right page of the same sheet, so a selection of "B"
// matches that sheet through its right letter box.
TEST_P(FranklinTest, EitherLetterBoxQualifiesASheet)
{
    m_book.add("Abel");
    m_book.add("Baker");
    m_book.add("Cole");
    build();
    PrintJob job(*m_layout);
    job.countPages();
    ASSERT_TRUE(job.positionFirst(PageSelection::withLetters("B")));
    EXPECT_EQ(m_layout->page().control("sgE3_Name").cell(0, 0), "Baker");
    // Printed letters gather both letter boxes of the matched sheet.
    EXPECT_EQ(job.printedLetters(), "AB");
    EXPECT_FALSE(job.prepareNextPage()); // Cole's sheet has neither A nor B... nor does it match "B"
}

// Every TEST_P above runs once for each planner style.
INSTANTIATE_TEST_SUITE_P(BothPlanners, FranklinTest,
                         ::testing::Values(PrintStyle::Franklin, PrintStyle::BusinessFranklin));

TEST(FranklinGauge, FurtherSheetsShowBothPageNumbers)
{
    SmallBook book;
    const PrintWalk walk = book.walk();
    FranklinLayout layout(PrintStyle::Franklin, walk, testContext());
    // With the flag set, the label shows the sheet's two pages, unless the first of them is
    // already the last page.
    EXPECT_EQ(layout.gaugeLabel(3, 7, true), "Page 3-4 of 7");
    EXPECT_EQ(layout.gaugeLabel(7, 7, true), "Page 7 of 7");
    EXPECT_EQ(layout.gaugeLabel(3, 7, false), "Page 3 of 7");
}

} // namespace
