/*
 * Tests AddressBookLayout by filling every page of a small book and keeping, for each page, its
 * number, letter, tab and the name cell of each entry block. The first page is the cover. After
 * it, each new initial starts a new page, and a page continues onto the next when its blocks run
 * out. Blocks with no entry show placeholders. Other tests cover tab heights, hidden borders and
 * where each field of an entry lands.
 */
#include "print/layouts/AddressBookLayout.h"

#include "PrintFixtures.h"
#include "print/PrintJob.h"
#include "print/PrintStyle.h"
#include "print/layouts/EntryText.h"

#include <gtest/gtest.h>

namespace {

// This is the text an empty name cell shows: "_ " seventeen times over.
const QString kCell = QStringLiteral("_ ").repeated(17);

class AddressBookTest : public ::testing::Test
{
protected:
    // Fills every page of the style; keeps, per page, the texts that tests look at.
    struct Page
    {
        QString number;
        QString letterOfPage;
        QString tabChar;
        int tabHeight = 0;
        QStringList names; // the name cell of each block
        bool cover = false;
    };

    // Each call rebuilds m_walk and then the layout that is handed it, so one test can fill
    // several styles in turn.
    std::vector<Page> fillAll(int style, const PrintFilter &filter = {}, LayoutContext context = testContext())
    {
        m_walk = m_book.walk(filter);
        m_layout = std::make_unique<AddressBookLayout>(style, m_walk, context);
        std::vector<Page> pages;
        int count = 0;
        // skipFrom(0) gives the first entry the filter lets through.
        int start = m_walk.skipFrom(0);
        // The guard stops after 100 pages, so a layout that never returns PrintWalk::None cannot
        // loop forever.
        for (int guard = 0; guard < 100; ++guard) {
            const int next = m_layout->fillLayout(start, count);
            // The layout keeps a single page template, so each page must be copied out before the
            // next fill overwrites it.
            pages.push_back(snapshot());
            if (next == PrintWalk::None)
                break;
            start = next;
        }
        return pages;
    }

    Page snapshot() const
    {
        const PageTemplate &p = m_layout->page();
        Page page;
        page.number = p.control("PageXofX").text;
        page.letterOfPage = p.control("LetterOfPage").text;
        page.tabChar = p.control("LetterTabChar").text;
        page.tabHeight = p.control("LetterTab").bounds.height();
        page.cover = p.control("BookTitle").visible;
        // Visits StringGrid1, 6, 11 and so on, five grids apart, and takes the top-left cell of
        // each. It stops at the first index the template lacks.
        for (int i = 1; p.indexOf(QStringLiteral("StringGrid%1").arg(i)) >= 0; i += 5)
            page.names << p.control(QStringLiteral("StringGrid%1").arg(i)).cell(0, 0);
        return page;
    }

    SmallBook m_book;
    PrintWalk m_walk;
    std::unique_ptr<AddressBookLayout> m_layout;
};

TEST_F(AddressBookTest, AnEmptyBookGivesTheCoverOnly)
{
    const auto pages = fillAll(PrintStyle::AddressBook);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].cover);
    const PageTemplate &p = m_layout->page();
    EXPECT_EQ(p.control("TodayDate").bounds.left(), 330);
    EXPECT_TRUE(p.control("TodayDate").visible);
    // The date shown comes from testContext, not from the clock.
    EXPECT_EQ(p.control("TodayDate").text, "12/24/2026 10:00:00");
    EXPECT_EQ(p.control("PhotoCouvertureBW").bounds.left(), 300);
    EXPECT_EQ(p.control("BookTitle").bounds.left(), 200);
    EXPECT_EQ(p.control("BookOwnerTitle").text, "Family");
    EXPECT_FALSE(p.control("PageXofX").visible);
    EXPECT_FALSE(p.control("PageTitle").visible);
    EXPECT_FALSE(p.control("StringGrid1").visible);
    EXPECT_FALSE(p.control("Bevel1").visible);
    EXPECT_FALSE(p.control("LetterTab").visible);
    EXPECT_TRUE(p.control("PageShape").visible);
    // The cover page's letter is a single space.
    EXPECT_EQ(m_layout->pageLetters(), QList<QChar>{QLatin1Char(' ')});
}

TEST_F(AddressBookTest, EachLetterStartsAPageAndFullPagesContinue)
{
    m_book.addMany("A", 5);
    m_book.add("Baker");
    const auto pages = fillAll(PrintStyle::AddressBook);
    // Four A entries fill page 1. The fifth spills onto page 2, and Baker's new initial starts
    // page 3. Page numbers leave out the cover.
    ASSERT_EQ(pages.size(), 4u); // cover, A (4), A (1), B
    EXPECT_EQ(pages[1].number, "- Page 1 -");
    EXPECT_EQ(pages[1].names, (QStringList{"A1", "A2", "A3", "A4"}));
    EXPECT_EQ(pages[2].number, "- Page 2 -");
    // Blocks with no entry show the placeholder, not an empty cell.
    EXPECT_EQ(pages[2].names, (QStringList{"A5", kCell, kCell, kCell}));
    EXPECT_EQ(pages[2].letterOfPage, "- A -");
    EXPECT_EQ(pages[3].names.front(), "Baker");
    EXPECT_EQ(pages[3].tabChar, "B");
    EXPECT_EQ(pages[3].number, "- Page 3 -");
}

TEST_F(AddressBookTest, BlocksPerPageByStyle)
{
    m_book.addMany("C", 5);
    EXPECT_EQ(fillAll(PrintStyle::AddressBook)[1].names.size(), 4);
    // The complete book fits three blocks on a page, against four for the plain book.
    EXPECT_EQ(fillAll(PrintStyle::CompleteAddressBook)[1].names.size(), 3);
    const auto business = fillAll(PrintStyle::BusinessCompleteAddressBook);
    // Two entries a page: C1–C2, C3–C4, then C5 alone, after the cover.
    ASSERT_EQ(business.size(), 4u); // cover, C1-C2, C3-C4, C5
    // The business book's personal blocks are grids 1 and 6.
    EXPECT_EQ(m_layout->page().control("StringGrid1").cell(0, 0), "C5");
    EXPECT_EQ(m_layout->page().control("StringGrid6").cell(0, 0), kCell);
}

TEST_F(AddressBookTest, TabGrowsFromDigitsToZ)
{
    struct Case
    {
        QChar letter;
        int height;
    };
    // tabHeight divides the page height into 36 steps: '0'–'9' take steps 1–10 and 'A'–'Z' take
    // steps 11–36. Division is integer, so 'M' gives 918 * 23 / 36 = 586. '*' gets the first step,
    // and 0xC9 gets the full height, as 'Z' does.
    const int page = 918;
    const Case cases[] = {{QLatin1Char('0'), page * 1 / 36},
                          {QLatin1Char('9'), page * 10 / 36},
                          {QLatin1Char('A'), page * 11 / 36},
                          {QLatin1Char('M'), page * 23 / 36},
                          {QLatin1Char('Z'), page},
                          {QLatin1Char('*'), page / 36},
                          {QChar(0xC9), page}};
    for (const Case &c : cases)
        EXPECT_EQ(AddressBookLayout::tabHeight(c.letter, page), c.height) << QString(c.letter).toStdString();
}

TEST_F(AddressBookTest, TabCharacterSitsAtTheFootOfTheTab)
{
    m_book.add("7even");
    const auto pages = fillAll(PrintStyle::AddressBook);
    // '7' is step 8, so the tab is 918 * 8 / 36 = 204 high.
    EXPECT_EQ(pages[1].tabHeight, 918 * 8 / 36);
    const PageTemplate &p = m_layout->page();
    // 24 + 204 - 16 - 5 = 207: the character's top follows the tab's height, so the character sits
    // at the tab's foot.
    EXPECT_EQ(p.control("LetterTabChar").bounds.top(), 24 + 918 * 8 / 36 - 16 - 5);
}

TEST_F(AddressBookTest, AnAccentedInitialBreaksTheRunOfItsPlainLetter)
{
    m_book.add("Eagan");
    m_book.add(QStringLiteral("\u00C9mond"));
    m_book.add("Evans");
    const auto pages = fillAll(PrintStyle::AddressBook);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[1].names.front(), "Eagan");
    EXPECT_EQ(pages[2].tabChar, QStringLiteral("\u00C9"));
    // Émond falls between the two E names, so the initial changes twice and three pages follow the
    // cover.
    EXPECT_EQ(pages[3].names.front(), "Evans");
}

TEST_F(AddressBookTest, AFilteredOutEntryLeavesNoGap)
{
    m_book.add("Adams").setFlag(0, true);
    m_book.add("Allen");
    m_book.add("Avery").setFlag(0, true);
    PrintFilter filter = PrintFilter::forFlags({1}, {"Friends"});
    const auto pages = fillAll(PrintStyle::AddressBook, filter);
    ASSERT_EQ(pages.size(), 2u);
    // Allen fails the filter, so Avery takes the very next block and the last two blocks stay
    // empty.
    EXPECT_EQ(pages[1].names, (QStringList{"Adams", "Avery", kCell, kCell}));
}

TEST_F(AddressBookTest, WithoutBordersOnlyTheLetterBoxAndTitleStay)
{
    m_book.add("Adams");
    LayoutContext context = testContext();
    // Hiding borders drops the shapes, the tab and the cut marks, but keeps the letter box and the
    // title, which shows the owner's name from testContext.
    context.dontPrintBorders = true;
    fillAll(PrintStyle::AddressBook, {}, context);
    const PageTemplate &p = m_layout->page();
    for (const char *name : {"PageShape", "LetterTab", "LetterTabChar", "scissor1", "scissor3", "broche2"})
        EXPECT_FALSE(p.control(QLatin1String(name)).visible) << name;
    EXPECT_TRUE(p.control("Letter").visible);
    EXPECT_TRUE(p.control("PageTitle").visible);
    EXPECT_EQ(p.control("PageTitle").text, "Family");
}

TEST_F(AddressBookTest, ABlockTakesEveryFieldAndEmptyFieldsReplaceThePlaceholders)
{
    TPhoneBookEntry e = entryWith({{FieldId::LastName, "Abbott"},
                                   {FieldId::FirstName, "Ann"},
                                   {FieldId::Title, "Dr."},
                                   {FieldId::Street1, "1 Main St"},
                                   {FieldId::Town, "Springfield"},
                                   {FieldId::Province, "IL"},
                                   {FieldId::PostalCode, "62701"},
                                   {FieldId::Country, "USA"},
                                   {FieldId::Phone1, "555-1"},
                                   {FieldId::Cellular, "555-3"},
                                   {FieldId::Pager, "555-6"},
                                   {FieldId::EMail, "ann@example.com"},
                                   {FieldId::Birthday, "02/03/1970"},
                                   {FieldId::Comment, "Call after six"},
                                   {FieldId::CieName, "Acme"},
                                   {FieldId::CieTown, "Peoria"},
                                   {FieldId::CieCountry, "USA"},
                                   {FieldId::CieFax, "555-9"}});
    m_book.add(e);
    fillAll(PrintStyle::BusinessCompleteAddressBook);
    const PageTemplate &p = m_layout->page();
    EXPECT_EQ(p.control("StringGrid1").cell(0, 0), "Abbott, Ann   (Dr.)");
    const PageControl &address = p.control("StringGrid2");
    // Rows are Street1, an empty second street, the town line with the town first, and the
    // country.
    EXPECT_EQ(address.cells, (QList<QStringList>{{"1 Main St"}, {""}, {"Springfield, IL 62701"}, {"USA"}}));
    // Phone fields keep fixed rows. An entry's missing fields show empty text, not placeholders.
    EXPECT_EQ(p.control("StringGrid3").cells, (QList<QStringList>{{"555-1"}, {""}, {"555-3"}}));
    EXPECT_EQ(p.control("StringGrid4").cells, (QList<QStringList>{{""}, {""}, {"555-6"}}));
    EXPECT_EQ(p.control("StringGrid5").cells, (QList<QStringList>{{"ann@example.com"}, {""}}));
    EXPECT_EQ(p.control("Edit1").text, "02/03/1970");
    EXPECT_EQ(p.control("Memo1").text, "Call after six");
    EXPECT_EQ(p.control("StringGrid11").cell(0, 0), "Acme");
    EXPECT_EQ(p.control("StringGrid12").cells, (QList<QStringList>{{""}, {""}, {"Peoria"}, {"USA"}}));
    EXPECT_EQ(p.control("StringGrid14").cell(0, 0), "555-9"); // the fax grid
    // The second block has no entry.
    EXPECT_EQ(p.control("StringGrid6").cell(0, 0), kCell);
    EXPECT_EQ(p.control("Edit2").text, "_ _ / _ _ / _ _ _ _");
    EXPECT_EQ(p.control("Memo2").text, EntryText::commentPlaceholder());
    EXPECT_EQ(p.control("StringGrid16").cell(0, 0), kCell);
}

TEST_F(AddressBookTest, PagesDoNotLeakIntoOneAnother)
{
    m_book.add("Abbott", "Ann", "555-1");
    m_book.add("Brown");
    fillAll(PrintStyle::CompleteAddressBook);
    const PageTemplate &p = m_layout->page();
    EXPECT_EQ(p.control("StringGrid1").cell(0, 0), "Brown");
    // The cell is empty, not Ann's 555-1, so a cell filled on an earlier page is reset before the
    // next page is filled.
    EXPECT_EQ(p.control("StringGrid3").cell(0, 0), ""); // Brown has no Phone1
    EXPECT_EQ(p.control("StringGrid6").cell(0, 0), kCell);
}

} // namespace
