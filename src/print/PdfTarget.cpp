/*
 * Builds a PDF writer on an AtomicFile, sets the sheet and the resolution, and lets the caller
 * draw the pages; the file is then committed or discarded according to the draw result.
 */
#include "print/PdfTarget.h"

#include "support/AtomicFile.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace PdfTarget {

Result write(const QString &path, const QString &title, QSizeF paperInches, bool landscape,
             const std::function<QString(QPagedPaintDevice &)> &draw)
{
    // Never a FIFO, device or folder in place of the file, and never half a file.
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString())};
    QString error;
    {
        QPdfWriter writer(&file);
        // At 600 dpi and 96 design pixels per inch, the canvas scale is 6.25.
        writer.setResolution(Resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Telvane PRO 97"));
        const QPageSize size(paperInches, QPageSize::Inch, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(
            QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        error = draw(writer);
    }
    if (!error.isEmpty()) {
        file.discard();
        return {false, error};
    }
    if (!file.commit())
        return {false, QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString())};
    return {true, {}};
}

} // namespace PdfTarget
