#pragma once

#include "exchange/ExportFile.h"

#include <QString>
#include <functional>

class EntryList;

// The spreadsheet program: the book becomes a new workbook in a folder of its own under the
// temporary folder, which the desktop opens in the user's spreadsheet program as a document
// still to be saved where the user likes.
class TExcel
{
public:
    // Opens a file with the desktop's program for it; false when none could.
    using Opener = std::function<bool(const QString &path)>;

    explicit TExcel(Opener opener = {});

    static inline const QString CannotStart =
        QStringLiteral("The spreadsheet program cannot start: no program on this desktop opens workbooks.");
    static inline const QString Exported =
        QStringLiteral("Your DO97 database has been exported to Excel.\r\nYou can now go in Excel and save your sheet "
                       "to\r\nwhatever you like.");

    ExportResult exportAndOpen(const EntryList &book);
    // The workbook of the last export.
    QString workbookPath() const { return m_path; }

private:
    Opener m_opener;
    QString m_path;
};
