/*
 * Routes printing to one shared high-resolution QPrinter or, when the system has no printers, to a
 * PDF file. printerSetup shows the print dialog on that printer, so whatever the user chooses
 * there stays for later runs. run sets the document name and orientation and hands the device to
 * the caller's draw function, returning its error text.
 */
#include "print/ui/PrintOutput.h"

#include "platform/ui/Dialogs.h"
#include "print/PdfTarget.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrintOutput {

QPrinter &printer()
{
    // Created on first use and kept for the whole run, so set-up choices carry over to later
    // prints.
    static QPrinter thePrinter(QPrinter::HighResolution);
    return thePrinter;
}

bool hasPrinters()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void printerSetup(QWidget *parent)
{
    // The warning is only a message; the dialog still opens afterwards.
    if (!hasPrinters())
        Dialogs::instance().message(parent, QStringLiteral("Your system doesn't seem to have\r\nany printers "
                                                           "installed. Please go\r\nin Control Panel | Printer and "
                                                           "add\r\none."));
    QPrintDialog dialog(&printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.exec(); // the choice stays with the printer; nothing to report
}

QString run(QWidget *parent, const QString &title, const QString &suggestedName, QSizeF paperInches, bool landscape,
            const std::function<QString(QPagedPaintDevice &)> &draw)
{
    if (!hasPrinters()) {
        Dialogs::FileRequest request;
        request.title = QStringLiteral("Print to a PDF file");
        request.filter = QStringLiteral("PDF file (*.pdf)");
        request.defaultSuffix = QStringLiteral("pdf");
        request.initialName = suggestedName;
        request.mustExist = false;
        const QString path = Dialogs::instance().saveFileName(parent, request);
        // Cancelling the file dialog returns an empty string, the same as success.
        if (path.isEmpty())
            return {};
        const PdfTarget::Result result = PdfTarget::write(path, title, paperInches, landscape, draw);
        // Empty on success, otherwise the PDF writer's message.
        return result.ok ? QString() : result.message;
    }
    QPrinter &p = printer();
    p.setDocName(title);
    p.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // draw's return value is the error text; it is empty when nothing went wrong.
    return draw(p);
}

} // namespace PrintOutput
