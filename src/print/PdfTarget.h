#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPagedPaintDevice;

// Writes a PDF file in one go: into a temporary file beside the target that replaces it only
// when everything was written, so a failed print-out never destroys an earlier file.
namespace PdfTarget {

constexpr int Resolution = 600;

struct Result
{
    bool ok = false;
    QString message;
};

// `paperInches`: the sheet, portrait; `landscape` turns it. `draw` paints every page and
// returns an error message, empty when it succeeded.
Result write(const QString &path, const QString &title, QSizeF paperInches, bool landscape,
             const std::function<QString(QPagedPaintDevice &)> &draw);

// US Letter, the paper the templates were designed for.
inline QSizeF letterPaper()
{
    return {8.5, 11.0};
}

} // namespace PdfTarget
