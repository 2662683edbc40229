/*
 * Runs the page loop on a paged device. It opens a painter and maps the canvas by the device's
 * logical DPI, with the margin on both axes. Each pass then draws the page, counts and reports it,
 * checks for a cancel request and asks nextPage for more, in that order, starting a new device
 * page only after the hook says one follows.
 */
#include "print/PagePrinter.h"

#include "print/PageCanvas.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace PagePrinter {

Outcome print(QPagedPaintDevice &device, const PageTemplate &page, int margin, const Hooks &hooks)
{
    Outcome outcome;
    QPainter painter;
    if (!painter.begin(&device)) {
        outcome.error = QStringLiteral("The printer could not start the document.");
        return outcome;
    }
    PageCanvas canvas(
        CanvasMapping::forDevice(device.logicalDpiX(), device.logicalDpiY(), page.designPixelsPerInch, margin, margin));
    canvas.setControlDrawn(hooks.controlDrawn);
    for (;;) {
        canvas.drawPage(painter, page);
        ++outcome.pages;
        if (hooks.pageDone)
            hooks.pageDone(outcome.pages);
        // Cancel is checked after the page is drawn and counted, so a cancelled run still reports
        // the pages it has drawn.
        if (hooks.cancelRequested && hooks.cancelRequested()) {
            outcome.cancelled = true;
            break;
        }
        if (!hooks.nextPage || !hooks.nextPage())
            break;
        if (!device.newPage()) {
            outcome.error = QStringLiteral("The printer could not start a new page.");
            break;
        }
    }
    // end() always runs, but its failure is recorded only when no earlier error exists, so the
    // first error wins.
    if (!painter.end() && outcome.ok())
        outcome.error = QStringLiteral("The printer could not finish the document.");
    return outcome;
}

} // namespace PagePrinter
