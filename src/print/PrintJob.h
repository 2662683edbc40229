#pragma once

#include "print/PageSelection.h"
#include "print/PrintLayout.h"

// The road of one print or preview job over a layout: the counting pass, positioning on the
// first page to print, stepping forward and back, and the letters of the printed pages.
class PrintJob
{
public:
    explicit PrintJob(PrintLayout &layout);

    // Fills every page once to learn how many there are.
    int countPages();
    int totalPages() const { return m_totalPages; }

    // Puts the first page of the selection on the template; false when no page matches, in
    // which case nothing is to be printed.
    bool positionFirst(const PageSelection &selection);
    // Fills the first page for the preview, where ranges and letters do not apply.
    void startPreview();
    // Fills the next page of the selection; false when none follows.
    bool prepareNextPage();
    // Refills the page before the one shown (preview); false on the first page.
    bool preparePrevPage();

    int pageCount() const { return m_pageCount; }
    // The initials of the pages put on the template since positioning (a blank for a page
    // without letter, such as the cover).
    QString printedLetters() const { return m_printedLetters; }
    QString gaugeLabel() const { return m_gaugeLabel; }
    // The From and To numbers in force after the options' rules (empty boxes, To past the end).
    int from() const { return m_from; }
    int to() const { return m_to; }

private:
    void reset();
    void fillFirst();
    // PageStart moves to NextStart and that page is filled; false when no page is left.
    bool fillFollowing();
    bool matches() const;

    PrintLayout &m_layout;
    PageSelection m_selection;
    int m_from = 1;
    int m_to = 0;
    int m_firstNode = PrintWalk::None;
    int m_pageStart = PrintWalk::None;
    int m_nextStart = PrintWalk::None;
    int m_pageCount = 0;
    int m_totalPages = 0;
    QString m_printedLetters;
    QString m_gaugeLabel;
};
