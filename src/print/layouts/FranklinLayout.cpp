/*
 * Lays out Franklin sheets from one reused template. The constructor builds the template and looks
 * its controls up by name, and each fillLayout call resets the template and fills one sheet. The
 * call with pageCount 0 makes the cover sheet and uses no entries; later calls fill the blocks
 * from the walk and return where the next sheet starts, or PrintWalk::None. pageLetters reads the
 * letters back from the two letter boxes, so it reflects the last fillLayout.
 */
#include "print/layouts/FranklinLayout.h"

#include "print/layouts/FranklinTemplate.h"

namespace {

// Five blanks, so pageLetters reads a blank at index 2 for a planner page left without entries.
const QString kBlankBox = QStringLiteral("     ");

} // namespace

FranklinLayout::FranklinLayout(int style, const PrintWalk &walk, const LayoutContext &context)
    : PrintLayout(walk, context), m_style(style)
{
    FranklinTemplate t = FranklinTemplate::build(style);
    m_page = std::move(t.page);
    m_blocks = std::move(t.blocks);
    m_bevel1 = index(QStringLiteral("Bevel1"));
    m_bevel3 = index(QStringLiteral("Bevel3"));
    m_letter1 = index(QStringLiteral("P1_Letter"));
    m_letter2 = index(QStringLiteral("P2_Letter"));
    m_letterOfPage1 = index(QStringLiteral("P1_LetterOfPage"));
    m_letterOfPage2 = index(QStringLiteral("P2_LetterOfPage"));
    m_title1 = index(QStringLiteral("lblP1_PageTitle"));
    m_title2 = index(QStringLiteral("lblP2_PageTitle"));
    m_number1 = index(QStringLiteral("lblP1_PageXofX"));
    m_number2 = index(QStringLiteral("lblP2_PageXofX"));
    m_bookTitle = index(QStringLiteral("BookTitle"));
    m_bookOwner = index(QStringLiteral("BookOwnerTitle"));
    m_photo = index(QStringLiteral("PhotoCouvertureBW"));
    m_todayDate = index(QStringLiteral("lblTodayDate"));
    for (const char *name : {"lblTitle1", "lblTitle2", "lblTitle3"})
        m_titleWords << index(QLatin1String(name));
}

QList<QChar> FranklinLayout::pageLetters() const
{
    QList<QChar> letters;
    for (int i : {m_letterOfPage1, m_letterOfPage2}) {
        const QString &text = m_page.at(i).text;
        // "- X -", or five blanks for a planner page without entries
        letters << (text.size() > 2 ? text.at(2) : QLatin1Char(' '));
    }
    return letters;
}

// A sheet shows two pages: pageCount 3 with 6 pages gives "Page 3-4 of 6", while with 3 pages the
// second number is dropped, giving "Page 3 of 3".
QString FranklinLayout::gaugeLabel(int pageCount, int totalPages, bool furtherPage) const
{
    if (!furtherPage)
        return PrintLayout::gaugeLabel(pageCount, totalPages, false);
    QString text = QStringLiteral("Page %1").arg(pageCount);
    if (totalPages >= pageCount + 1)
        text += QStringLiteral("-%1").arg(pageCount + 1);
    return text + QStringLiteral(" of %1").arg(totalPages);
}

int FranklinLayout::fillLayout(int start, int &pageCount)
{
    for (const EntryBlock &block : m_blocks)
        block.reset(m_page);
    for (int i : {m_title1, m_title2, m_bookOwner})
        m_page.at(i).text = m_context.phoneBookTitle;
    m_page.at(m_letterOfPage1).text = kBlankBox;
    m_page.at(m_letterOfPage2).text = kBlankBox;

    // The cover counts as one page and returns start unchanged, so the first entries go on the
    // next sheet. That sheet then numbers its pages 1 and 2 and leaves pageCount at 3.
    if (pageCount == 0) {
        for (const EntryBlock &block : m_blocks)
            block.setVisible(m_page, false);
        for (int i : {m_bevel1, m_bevel3, m_letter1, m_letter2, m_number2})
            m_page.at(i).visible = false;
        PageControl &today = m_page.at(m_todayDate);
        today.visible = true;
        today.text = m_context.todayText;
        today.bounds.moveLeft(180);
        m_page.at(m_photo).visible = true;
        m_page.at(m_photo).bounds.moveLeft(160);
        m_page.at(m_bookTitle).visible = true;
        m_page.at(m_bookTitle).bounds.moveLeft(60);
        for (int i : m_titleWords + QList<int>{m_bookOwner, m_letterOfPage1, m_letterOfPage2})
            m_page.at(i).font.color = Qt::black;
        m_page.at(m_title1).visible = false;
        m_page.at(m_number1).visible = false;
        m_page.at(m_number1).text.clear();
        ++pageCount;
        return start;
    }

    for (const EntryBlock &block : m_blocks)
        block.setVisible(m_page, true);
    for (int i : {m_bevel1, m_bevel3, m_letter1, m_letter2, m_title1, m_title2, m_number1, m_number2})
        m_page.at(i).visible = true;
    for (int i : {m_todayDate, m_photo, m_bookTitle})
        m_page.at(i).visible = false;
    m_page.at(m_number1).text = QStringLiteral("- Page %1 -").arg(pageCount);
    m_page.at(m_number2).text = QStringLiteral("- Page %1 -").arg(pageCount + 1);
    pageCount += 2;

    // Blocks below index 2 belong to the left planner page and the rest to the right one. Each
    // page's letter box shows the initial of its latest entry.
    const int first = m_walk.skipFrom(start);
    QChar letter = first == PrintWalk::None ? QLatin1Char(' ') : m_walk.initial(first);
    int position = start;
    size_t block = 0;
    while (position != PrintWalk::None && position < m_walk.size()) {
        if (!m_walk.takesPart(position)) {
            ++position;
            continue;
        }
        if (block == m_blocks.size())
            break;
        const QChar initial = m_walk.initial(position);
        // A new initial jumps to block 2 so that the right page starts it; at block 3 it ends the
        // sheet instead. On a sheet of four blocks, initials A, A, A, B fill blocks 0 to 2 and B
        // is returned as the next start; with A, B the B goes to block 2.
        if (initial != letter) {
            if (block == 3)
                break;
            // The left page closes on a new letter; the right page starts with it.
            letter = initial;
            block = 2;
        }
        const int box = block < 2 ? m_letterOfPage1 : m_letterOfPage2;
        m_page.at(box).text = QStringLiteral("- ") + initial + QStringLiteral(" -");
        m_blocks[block].fill(m_page, m_walk.entry(position), m_context);
        ++block;
        ++position;
    }
    return position >= m_walk.size() ? PrintWalk::None : position;
}
