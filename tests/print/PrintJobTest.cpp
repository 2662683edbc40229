/*
 * Checks PrintJob over an AddressBookLayout: page selections by range and by letters, flag
 * filters, stepping back in preview, and the gauge text. `job` rebuilds the walk, the layout and
 * the job in that order, because each one takes the one before it, and then counts the pages.
 * `printed` positions on a selection and collects each page counter to the end. The last tests
 * check LetterSet ordering and the PrintStyle lookups.
 */
#include "print/PrintJob.h"

#include "PrintFixtures.h"
#include "print/LetterSet.h"
#include "print/PrintStyle.h"
#include "print/layouts/AddressBookLayout.h"

#include <gtest/gtest.h>

namespace {

// Address Book pages of the book A1-A5, Bell, Cole: cover (1), A (2), A (3), B (4), C (5).
class PrintJobTest : public ::testing::Test
{
protected:
    PrintJobTest()
    {
        m_book.addMany("A", 5);
        m_book.add("Bell");
        m_book.add("Cole");
    }
    // Each call replaces the previous walk, layout and job; `printed` needs a job built first.
    PrintJob &job(const PrintFilter &filter = {})
    {
        m_walk = m_book.walk(filter);
        m_layout = std::make_unique<AddressBookLayout>(PrintStyle::AddressBook, m_walk, testContext());
        m_job = std::make_unique<PrintJob>(*m_layout);
        m_job->countPages();
        return *m_job;
    }
    // Positions on the selection and prints to the end: the page counters printed.
    QList<int> printed(const PageSelection &selection)
    {
        QList<int> pages;
        // A selection matching no page prints nothing and yields an empty list.
        if (!m_job->positionFirst(selection))
            return pages;
        // The first positioned page is recorded before any step, so a one-page selection still
        // gives one counter.
        do
            pages << m_job->pageCount();
        while (m_job->prepareNextPage());
        return pages;
    }

    SmallBook m_book;
    PrintWalk m_walk;
    std::unique_ptr<AddressBookLayout> m_layout;
    std::unique_ptr<PrintJob> m_job;
};

TEST_F(PrintJobTest, PageSelection)
{
    struct Case
    {
        const char *what;
        PageSelection selection;
        QList<int> pages;
        const char *letters;
    };
    // The cover adds a space to the printed letters, and it sorts first. Box value 0 means "no
    // limit", a To past the end stops at page 5, and a To below From prints the From page alone.
    // Letters given as "CB" still print in page order.
    const Case cases[] = {
        {"all pages", {}, {1, 2, 3, 4, 5}, " ABC"},
        {"a range", PageSelection::pages(2, 3), {2, 3}, "A"},
        {"empty boxes", PageSelection::pages(0, 0), {1, 2, 3, 4, 5}, " ABC"},
        {"To past the end", PageSelection::pages(4, 99), {4, 5}, "BC"},
        {"To below From", PageSelection::pages(3, 1), {3}, "A"},
        {"From past the end", PageSelection::pages(6, 9), {}, ""},
        {"letters", PageSelection::withLetters("CB"), {4, 5}, "BC"},
        {"one letter on two pages", PageSelection::withLetters("A"), {2, 3}, "A"},
        {"no page of those letters", PageSelection::withLetters("XYZ"), {}, ""},
    };
    for (const Case &c : cases) {
        job();
        EXPECT_EQ(printed(c.selection), c.pages) << c.what;
        // Letters are compared only when some page printed.
        if (!c.pages.isEmpty()) {
            EXPECT_EQ(m_job->printedLetters(), QString::fromLatin1(c.letters)) << c.what;
        }
    }
}

TEST_F(PrintJobTest, LettersNeverPrintTheCover)
{
    job();
    ASSERT_TRUE(m_job->positionFirst(PageSelection::withLetters("ABC")));
    // A letter selection starts after the cover, yet the total still counts it.
    EXPECT_EQ(m_job->pageCount(), 2);
    EXPECT_EQ(m_job->totalPages(), 5);
}

TEST_F(PrintJobTest, RangeNumbersFollowTheOptionsBoxes)
{
    job();
    // A From of 0 becomes 1 and a To of 12 is cut to the last page, 5.
    m_job->positionFirst(PageSelection::pages(0, 12));
    EXPECT_EQ(m_job->from(), 1);
    EXPECT_EQ(m_job->to(), 5);
    // A To below From is raised to From.
    m_job->positionFirst(PageSelection::pages(4, 2));
    EXPECT_EQ(m_job->to(), 4);
}

TEST_F(PrintJobTest, FiltersChooseEntriesByTheirNamedFlags)
{
    // Bell has flag 1, Cole flag 2 whose name is empty.
    SmallBook book;
    book.add("Abel");
    book.add("Bell").setFlag(0, true);
    book.add("Cole").setFlag(1, true);
    // Replaces the fixture's book before `job` builds a walk over it.
    m_book = book;
    // Flag numbers are 1-based while setFlag takes 0-based slots. Flag 2 has an empty name and
    // selects nobody, so Cole drops out.
    PrintFilter all = PrintFilter::forFlags({1, 2, 3}, {"Friends", "", "Work"});
    EXPECT_EQ(job(all).totalPages(), 2); // the cover and Bell's page
    EXPECT_EQ(printed({}), (QList<int>{1, 2}));
    EXPECT_EQ(m_layout->page().control("StringGrid1").cell(0, 0), "Bell");

    PrintFilter none = PrintFilter::forFlags({3}, {"Friends", "", "Work"});
    EXPECT_EQ(job(none).totalPages(), 1); // the cover still prints
    PrintFilter disabled;
    // A default filter keeps every entry: the cover plus the A, B and C pages.
    EXPECT_EQ(job(disabled).totalPages(), 4);
}

TEST_F(PrintJobTest, PreviewStepsBackToThePageBefore)
{
    job();
    m_job->startPreview();
    // Preview starts on the first page, so there is nothing to step back to.
    EXPECT_FALSE(m_job->preparePrevPage());
    m_job->prepareNextPage();
    m_job->prepareNextPage();
    m_job->prepareNextPage();
    EXPECT_EQ(m_layout->page().control("StringGrid1").cell(0, 0), "Bell");
    EXPECT_TRUE(m_job->preparePrevPage());
    EXPECT_EQ(m_job->pageCount(), 3);
    EXPECT_EQ(m_layout->page().control("StringGrid1").cell(0, 0), "A5");
    // Stepping back rebuilds counter 3, whose printed page number leaves the cover out.
    EXPECT_EQ(m_layout->page().control("PageXofX").text, "- Page 2 -");
}

TEST_F(PrintJobTest, GaugeCountsPages)
{
    job();
    m_job->positionFirst(PageSelection::pages(2, 5));
    EXPECT_EQ(m_job->gaugeLabel(), "Page 2 of 5");
    m_job->prepareNextPage();
    EXPECT_EQ(m_job->gaugeLabel(), "Page 3 of 5");
}

TEST(LetterSetTest, SortsByCodeAndAddsOnce)
{
    // Sorting is by character code, so the space goes first and É follows Z.
    EXPECT_EQ(LetterSet::sorted("DBA C"), " ABCD");
    EXPECT_EQ(LetterSet::sorted(QStringLiteral("\u00C9ZA")), QStringLiteral("AZ\u00C9"));
    QString letters = "AB";
    // Adding a letter already present leaves the string unchanged.
    LetterSet::add(letters, QLatin1Char('B'));
    LetterSet::add(letters, QLatin1Char('C'));
    EXPECT_EQ(letters, "ABC");
}

TEST(PrintStyleTest, PreselectionAndTitles)
{
    EXPECT_EQ(PrintStyle::preselected(3, 5), 3);
    // 255 yields the second argument, and a 9 out of range yields 0.
    EXPECT_EQ(PrintStyle::preselected(255, 5), 5);
    EXPECT_EQ(PrintStyle::preselected(255, 0), 0);
    EXPECT_EQ(PrintStyle::preselected(9, 5), 0);
    EXPECT_EQ(PrintStyle::documentTitle(4, "/x/book.kxd"), "Franklin Booklet [/x/book.kxd]");
    EXPECT_STREQ(PrintStyle::info(6).previewCaption, " Business Franklin Booklet [Preview]");
}

} // namespace
