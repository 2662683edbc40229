#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Where print-outs go: the program's printer, or a PDF file the user names when the system
// has no printer installed.
namespace PrintOutput {

QPrinter &printer();
bool hasPrinters();
// The printer set-up, with the message for a system without printers.
void printerSetup(QWidget *parent);

// Runs `draw` on the chosen device for one document; returns an error message, empty when
// it went well or the user cancelled the file choice.
QString run(QWidget *parent, const QString &title, const QString &suggestedName, QSizeF paperInches, bool landscape,
            const std::function<QString(QPagedPaintDevice &)> &draw);

} // namespace PrintOutput
