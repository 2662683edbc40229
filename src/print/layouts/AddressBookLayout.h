#pragma once

#include "print/PrintLayout.h"
#include "print/layouts/EntryBlock.h"

#include <vector>

// Address Book, Complete Address Book and Business Complete Address Book: a cover, then pages
// of one initial each with a letter box and a thumb-index tab.
class AddressBookLayout : public PrintLayout
{
public:
    AddressBookLayout(int style, const PrintWalk &walk, const LayoutContext &context);

    int style() const override { return m_style; }
    int fillLayout(int start, int &pageCount) override;
    QList<QChar> pageLetters() const override;

    // Tab height for a letter on a page border of the given height.
    static int tabHeight(QChar letter, int pageHeight);

private:
    void fillCover(int &pageCount);
    void showEntryPage(int &pageCount);

    int m_style;
    std::vector<EntryBlock> m_blocks;
    QList<int> m_separators;
    QList<int> m_borders; // page border, scissors, binder holes
    int m_pageShape, m_letterTab, m_letterTabChar, m_letter, m_letterOfPage;
    int m_pageTitle, m_pageXofX, m_bookTitle, m_bookOwner, m_photo, m_todayDate;
    QList<int> m_titleWords;
};
