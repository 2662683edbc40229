/*
 * Writes the book as a workbook into a new folder under the temporary folder, then hands that file
 * to the opener. The opener is the one given, or else the desktop's handler for the file.
 */
#include "exchange/ui/TExcel.h"

#include "exchange/WorkbookExport.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

TExcel::TExcel(Opener opener) : m_opener(std::move(opener))
{
    if (!m_opener)
        m_opener = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

ExportResult TExcel::exportAndOpen(const EntryList &book)
{
    // The folder outlives the program: the spreadsheet program reads the file after we return.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("telvane-sheet-XXXXXX")));
    if (!folder.isValid())
        return ExportResult::failed(folder.errorString());
    folder.setAutoRemove(false);
    // m_path is set before writing, so workbookPath() names the file even when the write or the
    // opener fails.
    m_path = folder.filePath(QStringLiteral("Phone book.xlsx"));
    if (ExportResult written = WorkbookExport::writeFile(m_path, book); !written.ok)
        return written;
    // A false from the opener reports CannotStart, although the workbook is already on disk.
    if (!m_opener(m_path))
        return ExportResult::failed(CannotStart);
    return {};
}
