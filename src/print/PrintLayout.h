#pragma once

#include "print/LayoutContext.h"
#include "print/PageTemplate.h"
#include "print/PrintWalk.h"

#include <QList>

// One page layout: a template and the rule that fills it with one page of entries. The print
// job drives it; the few places where the styles count pages differently are virtual.
class PrintLayout
{
public:
    PrintLayout(const PrintWalk &walk, const LayoutContext &context) : m_walk(walk), m_context(context) {}
    virtual ~PrintLayout() = default;

    virtual int style() const = 0;
    const PrintWalk &walk() const { return m_walk; }
    PageTemplate &page() { return m_page; }
    const PageTemplate &page() const { return m_page; }
    // Print margins, left and top, in design pixels.
    virtual int margin() const { return 10; }

    // Fills the template with the page that begins at `start`; advances the page counter;
    // returns where the next page begins, or PrintWalk::None.
    virtual int fillLayout(int start, int &pageCount) = 0;
    // Forget what a previous walk left (the pocket style's resume point).
    virtual void resetWalk() {}
    // The letters of the page's letter tab or letter boxes; a blank for none.
    virtual QList<QChar> pageLetters() const = 0;

    // Page counting rules of the job road.
    virtual int startCount() const { return 0; }
    virtual int totalPages(int pageCount) const { return pageCount; }
    virtual int firstPageCount() const { return 1; }
    virtual int previousPageCount(int shown) const { return shown - 1; }
    // Whether positioning on "Some pages" has reached the From page.
    virtual bool reachedFrom(int pageCount, int from) const { return pageCount == from; }
    virtual QString gaugeLabel(int pageCount, int totalPages, bool furtherPage) const;
    // The pocket style has no filters.
    virtual bool hasFilters() const { return true; }

protected:
    const PrintWalk &m_walk;
    LayoutContext m_context;
    PageTemplate m_page;
};
