/*
 * Prints an envelope into a PDF with one identical page per copy, counting the copies inside the
 * nextPage hook. The stored paper size is passed with its sides swapped and is marked landscape.
 */
#include "print/EnvelopePrint.h"

#include "print/PagePrinter.h"
#include "print/PdfTarget.h"

namespace EnvelopePrint {

Result printToPdf(const Envelope &envelope, int format, int copies, const QString &pdfPath)
{
    Result result;
    if (copies < 1) {
        result.message = QStringLiteral("The number of copies is 0: nothing was printed.");
        return result;
    }
    const QSizeF paper = Envelope::paperInches(format);
    const PdfTarget::Result written = PdfTarget::write(
        pdfPath, Envelope::DocumentTitle, QSizeF(paper.height(), paper.width()), true, [&](QPagedPaintDevice &device) {
            int printed = 0;
            PagePrinter::Hooks hooks;
            // PagePrinter draws one page before it first calls this hook, so with 3 copies the
            // hook returns true, true, then false, and three pages print.
            hooks.nextPage = [&printed, copies] { return ++printed < copies; };
            const PagePrinter::Outcome outcome = PagePrinter::print(device, envelope.page(), Envelope::Margin, hooks);
            result.pages = outcome.pages;
            return outcome.error;
        });
    result.ok = written.ok;
    result.message = written.message;
    return result;
}

} // namespace EnvelopePrint
