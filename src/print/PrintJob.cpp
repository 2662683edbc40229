/*
 * Drives a layout page by page, keeping where the page on the template begins (m_pageStart) and
 * where the next one begins (m_nextStart). Each pass starts with reset and fillFirst, and
 * fillFollowing then advances until the layout returns PrintWalk::None. countPages has to run
 * before positionFirst, because positionFirst limits To by the total it found. The preview steps
 * back by refilling from the start up to the wanted page count.
 */
#include "print/PrintJob.h"

#include "print/LetterSet.h"

PrintJob::PrintJob(PrintLayout &layout) : m_layout(layout) {}

void PrintJob::reset()
{
    m_layout.resetWalk();
    // The first entry that takes part, or None when none does.
    m_firstNode = m_layout.walk().skipFrom(0);
    m_pageStart = m_nextStart = m_firstNode;
    // The layout's first count; for example, 0 when page 0 is a cover.
    m_pageCount = m_layout.startCount();
}

void PrintJob::fillFirst()
{
    m_nextStart = m_layout.fillLayout(m_pageStart, m_pageCount);
}

bool PrintJob::fillFollowing()
{
    if (m_nextStart == PrintWalk::None)
        return false;
    m_pageStart = m_nextStart;
    m_nextStart = m_layout.fillLayout(m_pageStart, m_pageCount);
    return true;
}

int PrintJob::countPages()
{
    reset();
    fillFirst();
    // Every page after the first uses up at least one entry; the bound only guards that rule.
    const int bound = m_layout.walk().size() + 8;
    // The loop body is empty: fillFollowing does the work and ends the loop at the last page.
    for (int pages = 1; pages <= bound && fillFollowing(); ++pages) {
    }
    m_totalPages = m_layout.totalPages(m_pageCount);
    return m_totalPages;
}

bool PrintJob::matches() const
{
    switch (m_selection.range) {
    case PageSelection::Range::All:
        return true;
    case PageSelection::Range::Some:
        // m_pageCount has already been advanced by fillLayout for the page now filled.
        return m_layout.reachedFrom(m_pageCount, m_from);
    case PageSelection::Range::Letters:
        for (QChar letter : m_layout.pageLetters()) {
            if (m_selection.letters.contains(letter))
                return true;
        }
        return false;
    }
    return false;
}

bool PrintJob::positionFirst(const PageSelection &selection)
{
    m_selection = selection;
    // From below 1 becomes 1; To below 1 or past the total becomes the total. For example, From 5
    // with To 3 gives To 5.
    m_from = selection.from < 1 ? 1 : selection.from;
    m_to = selection.to < 1 || selection.to > m_totalPages ? m_totalPages : selection.to;
    if (m_to < m_from)
        m_to = m_from;
    reset();
    fillFirst();
    // Fills page after page until one matches; running out of pages means there is nothing to
    // print.
    while (!matches()) {
        if (!fillFollowing())
            return false;
    }
    m_printedLetters.clear();
    // The first page's letters are added as they are, a blank included, while later pages add only
    // letters that are not blank.
    for (QChar letter : m_layout.pageLetters())
        LetterSet::add(m_printedLetters, letter);
    m_gaugeLabel = m_layout.gaugeLabel(m_pageCount, m_totalPages, false);
    return true;
}

void PrintJob::startPreview()
{
    m_selection = PageSelection{};
    reset();
    fillFirst();
}

bool PrintJob::prepareNextPage()
{
    // In a range, stops once the page count has reached To.
    if (m_selection.range == PageSelection::Range::Some && m_pageCount >= m_to)
        return false;
    if (m_selection.range != PageSelection::Range::Letters) {
        if (!fillFollowing())
            return false;
    } else {
        // With a letter selection, pages whose letters are not selected are filled and passed
        // over.
        do {
            if (!fillFollowing())
                return false;
        } while (!matches());
    }
    for (QChar letter : m_layout.pageLetters()) {
        if (letter != QLatin1Char(' '))
            LetterSet::add(m_printedLetters, letter);
    }
    m_gaugeLabel = m_layout.gaugeLabel(m_pageCount, m_totalPages, true);
    return true;
}

bool PrintJob::preparePrevPage()
{
    // Refills from the first page up to the target count, so each step back costs a pass from the
    // start.
    if (m_pageCount <= m_layout.firstPageCount())
        return false;
    const int target = m_layout.previousPageCount(m_pageCount);
    reset();
    fillFirst();
    while (m_pageCount < target && fillFollowing()) {
    }
    return true;
}
