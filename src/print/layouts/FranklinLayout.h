#pragma once

#include "print/PrintLayout.h"
#include "print/layouts/EntryBlock.h"

#include <vector>

// Franklin and Business Franklin: landscape sheets of two planner pages, one initial per
// planner page, a cover on the first sheet's left page.
class FranklinLayout : public PrintLayout
{
public:
    FranklinLayout(int style, const PrintWalk &walk, const LayoutContext &context);

    int style() const override { return m_style; }
    int margin() const override { return 5; }
    int fillLayout(int start, int &pageCount) override;
    QList<QChar> pageLetters() const override;

    int previousPageCount(int shown) const override { return shown - 2; }
    bool reachedFrom(int pageCount, int from) const override { return pageCount >= from; }
    QString gaugeLabel(int pageCount, int totalPages, bool furtherPage) const override;

private:
    int index(const QString &name) const { return m_page.indexOf(name); }

    int m_style;
    std::vector<EntryBlock> m_blocks;
    int m_bevel1, m_bevel3, m_letter1, m_letter2, m_letterOfPage1, m_letterOfPage2;
    int m_title1, m_title2, m_number1, m_number2, m_bookTitle, m_bookOwner, m_photo, m_todayDate;
    QList<int> m_titleWords;
};
