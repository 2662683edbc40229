#pragma once

#include "core/TPhoneBookEntry.h"
#include "print/LayoutContext.h"
#include "print/PageTemplate.h"

#include <QList>

// The controls of one entry block on a page, by index into the template; -1 where the block
// has no such control.
struct EntryBlock
{
    int name = -1;
    int address = -1;
    int leftPhones = -1;
    int rightPhones = -1;
    int emailWeb = -1;
    int birthday = -1;
    int comment = -1;
    int cieName = -1;
    int cieAddress = -1;
    int ciePhone = -1;
    int cieFax = -1;
    int cieEmailWeb = -1;
    QList<int> labels;

    QList<int> grids() const;
    QList<int> controls() const; // grids, boxes and labels

    // Placeholders in every cell and box, no grid lines, no borders.
    void reset(PageTemplate &page) const;
    void setVisible(PageTemplate &page, bool visible) const;
    void fill(PageTemplate &page, const TPhoneBookEntry &entry, const LayoutContext &context) const;
};
