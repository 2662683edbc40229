#pragma once

#include "print/PageTemplate.h"

#include <QString>
#include <functional>

class QPagedPaintDevice;

// The print loop: draws the template on the device, then asks for the next page until none
// follows. The device's document ends in every case.
namespace PagePrinter {

struct Hooks
{
    std::function<bool()> nextPage;     // fills the next page; false when none follows
    std::function<void()> controlDrawn; // the gauge's progress
    std::function<void(int pages)> pageDone;
    std::function<bool()> cancelRequested; // checked between pages
};

struct Outcome
{
    int pages = 0;
    bool cancelled = false;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

Outcome print(QPagedPaintDevice &device, const PageTemplate &page, int margin, const Hooks &hooks);

} // namespace PagePrinter
