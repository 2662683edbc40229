/*
 * Fills the address-book template one page at a time: page count 0 is the cover, and every later
 * page shows the entries of one initial in the template's entry blocks. The constructor looks up
 * the indexes of the named controls once. fillLayout then changes their visibility and text on
 * every call, so each kind of page has to set again what the other kind changed. Returning start
 * from the cover makes the first entry page begin at the same position.
 */
#include "print/layouts/AddressBookLayout.h"

#include "print/layouts/AddressBookTemplate.h"
#include "support/AnsiText.h"

AddressBookLayout::AddressBookLayout(int style, const PrintWalk &walk, const LayoutContext &context)
    : PrintLayout(walk, context), m_style(style)
{
    AddressBookTemplate t = AddressBookTemplate::build(style);
    m_page = std::move(t.page);
    m_blocks = std::move(t.blocks);
    // Bevels missing from a style's template are left out; the other names are stored as indexOf
    // returns them.
    for (const char *name : {"Bevel1", "Bevel2", "Bevel3"}) {
        if (m_page.indexOf(QLatin1String(name)) >= 0)
            m_separators << m_page.indexOf(QLatin1String(name));
    }
    for (const char *name : {"PageShape", "scissor1", "scissor2", "scissor3", "broche1", "broche2", "broche3"})
        m_borders << m_page.indexOf(QLatin1String(name));
    m_pageShape = m_page.indexOf(QStringLiteral("PageShape"));
    m_letterTab = m_page.indexOf(QStringLiteral("LetterTab"));
    m_letterTabChar = m_page.indexOf(QStringLiteral("LetterTabChar"));
    m_letter = m_page.indexOf(QStringLiteral("Letter"));
    m_letterOfPage = m_page.indexOf(QStringLiteral("LetterOfPage"));
    m_pageTitle = m_page.indexOf(QStringLiteral("PageTitle"));
    m_pageXofX = m_page.indexOf(QStringLiteral("PageXofX"));
    m_bookTitle = m_page.indexOf(QStringLiteral("BookTitle"));
    m_bookOwner = m_page.indexOf(QStringLiteral("BookOwnerTitle"));
    m_photo = m_page.indexOf(QStringLiteral("PhotoCouvertureBW"));
    m_todayDate = m_page.indexOf(QStringLiteral("TodayDate"));
    for (const char *name : {"lblTitle1", "lblTitle2", "lblTitle3"})
        m_titleWords << m_page.indexOf(QLatin1String(name));
}

// Works from the letter's single-byte ANSI code: a digit's code minus 47 ('0' gives 1/36 of the
// page) and any other code minus 54 ('A' gives 11/36, 'Z' 36/36). For example, with page height
// 720, 'A' gives 220 and a blank (code 32) gives -440, raised to 20.
int AddressBookLayout::tabHeight(QChar letter, int pageHeight)
{
    const QByteArray ansi = Ansi::fromQString(QString(letter));
    // A character with no ANSI form counts as code 0, and so gets the shortest tab.
    const int code = ansi.isEmpty() ? 0 : static_cast<unsigned char>(ansi[0]);
    const bool digit = letter >= QLatin1Char('0') && letter <= QLatin1Char('9');
    const int height = pageHeight * (code - (digit ? 47 : 54)) / 36;
    // Initials outside 0-9 and A-Z would give a tab off the page; keep it between the
    // shortest and the longest tab.
    return qBound(pageHeight / 36, height, pageHeight);
}

QList<QChar> AddressBookLayout::pageLetters() const
{
    // An empty tab text counts as a blank; the cover sets a blank itself.
    const QString text = m_page.at(m_letterTabChar).text;
    return {text.isEmpty() ? QLatin1Char(' ') : text.front()};
}

void AddressBookLayout::fillCover(int &pageCount)
{
    // The cover hides every entry control and letter control and shows the date, the photo and the
    // book title at fixed left positions.
    for (const EntryBlock &block : m_blocks)
        block.setVisible(m_page, false);
    for (int i : m_separators)
        m_page.at(i).visible = false;
    for (int i : {m_letter, m_letterTab, m_letterTabChar})
        m_page.at(i).visible = false;

    PageControl &today = m_page.at(m_todayDate);
    today.visible = true;
    today.text = m_context.todayText;
    today.bounds.moveLeft(330);
    m_page.at(m_photo).visible = true;
    m_page.at(m_photo).bounds.moveLeft(300);
    m_page.at(m_bookTitle).visible = true;
    m_page.at(m_bookTitle).bounds.moveLeft(200);
    for (int i : m_titleWords)
        m_page.at(i).font.color = Qt::black;
    m_page.at(m_bookOwner).font.color = Qt::black;
    m_page.at(m_letterOfPage).font.color = Qt::black;

    m_page.at(m_pageTitle).visible = false;
    m_page.at(m_pageXofX).visible = false;
    m_page.at(m_pageXofX).text.clear();
    // These blanks make pageLetters report a blank for the cover.
    m_page.at(m_letterTabChar).text = QStringLiteral(" ");
    m_page.at(m_letterOfPage).text = QStringLiteral(" ");
    // The page shape, scissors and binder holes are shown unless borders are turned off.
    for (int i : m_borders)
        m_page.at(i).visible = !m_context.dontPrintBorders;
    // The cover takes page count 0 to 1, so the next call fills an entry page.
    ++pageCount;
}

void AddressBookLayout::showEntryPage(int &pageCount)
{
    for (const EntryBlock &block : m_blocks)
        block.setVisible(m_page, true);
    for (int i : m_separators)
        m_page.at(i).visible = true;
    for (int i : {m_letter, m_letterTab, m_letterTabChar})
        m_page.at(i).visible = true;
    // The letter tab and its character also follow the borders setting, overriding the visibility
    // set just above.
    for (int i : m_borders + QList<int>{m_letterTab, m_letterTabChar})
        m_page.at(i).visible = !m_context.dontPrintBorders;
    for (int i : {m_todayDate, m_photo, m_bookTitle})
        m_page.at(i).visible = false;
    m_page.at(m_pageTitle).visible = true;
    m_page.at(m_pageXofX).visible = true;
    // Uses the count before it is raised, so the first entry page reads "- Page 1 -".
    m_page.at(m_pageXofX).text = QStringLiteral("- Page %1 -").arg(pageCount);
    ++pageCount;
}

int AddressBookLayout::fillLayout(int start, int &pageCount)
{
    // Blocks are cleared on every call so that a page with fewer entries shows none of the
    // previous page's.
    for (const EntryBlock &block : m_blocks)
        block.reset(m_page);
    m_page.at(m_pageTitle).text = m_context.phoneBookTitle;
    m_page.at(m_bookOwner).text = m_context.phoneBookTitle;

    if (pageCount == 0) {
        fillCover(pageCount);
        // No entry is used up, so the first entry page begins at the same position.
        return start;
    }
    showEntryPage(pageCount);

    const int first = m_walk.skipFrom(start);
    // The page's letter is that of its first entry that takes part, or a blank when none is left.
    const QChar letter = first == PrintWalk::None ? QLatin1Char(' ') : m_walk.initial(first);
    m_page.at(m_letterOfPage).text = QStringLiteral("- ") + letter + QStringLiteral(" -");
    PageControl &tab = m_page.at(m_letterTab);
    tab.bounds.setHeight(tabHeight(letter, m_page.at(m_pageShape).bounds.height()));
    PageControl &tabChar = m_page.at(m_letterTabChar);
    tabChar.text = QString(letter);
    // Puts the letter 5 pixels above the bottom of the tab that was just resized.
    tabChar.bounds.moveTop(tab.bounds.top() + tab.bounds.height() - tabChar.bounds.height() - 5);

    int position = start;
    size_t block = 0;
    // Entries that do not take part are skipped. The page ends at a change of initial or when
    // every block is full. For example, with four blocks and entries A, A, B, two blocks are
    // filled and the position of B is returned.
    while (position != PrintWalk::None && position < m_walk.size()) {
        if (!m_walk.takesPart(position)) {
            ++position;
            continue;
        }
        if (m_walk.initial(position) != letter)
            break;
        m_blocks[block].fill(m_page, m_walk.entry(position), m_context);
        ++position;
        // When the blocks are full, the position returned is the next entry, even if it has the
        // same initial.
        if (++block == m_blocks.size())
            break;
    }
    // Walking past the last entry ends the job; None passed in as start also comes out as None.
    return position >= m_walk.size() ? PrintWalk::None : position;
}
