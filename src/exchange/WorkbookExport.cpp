/*
 * Writes the book as a workbook through libxlsxwriter into a temporary folder, then reads the
 * finished file and passes its bytes to ExportFile::write. Sheet owns the workbook: it opens one
 * worksheet, writes cells one by one and keeps only the first write error, which close reports
 * ahead of its own result. The inner block in writeFile closes the workbook, and so writes it out,
 * before the file is read back.
 */
#include "exchange/WorkbookExport.h"

#include "core/EntryList.h"
#include "exchange/ExportColumns.h"
#include "support/AnsiText.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace {

// libxlsxwriter writes to a file name only: the workbook is made in a private folder and then
// goes to its place through the same road as every other export.
class Sheet
{
public:
    // Path and scratch are kept as byte members because the workbook options take pointers to
    // their bytes; options.tmpdir points into m_scratch.
    explicit Sheet(const QString &path, const QString &scratch) : m_path(path.toUtf8()), m_scratch(scratch.toUtf8())
    {
        lxw_workbook_options options{};
        // In constant-memory mode rows must be written in rising order, and writeFile keeps to it:
        // row 1, then row 2, then rows from 4 onward.
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_scratch.data();
        m_book = workbook_new_opt(m_path.constData(), &options);
        if (m_book)
            m_sheet = workbook_add_worksheet(m_book, nullptr);
    }
    // Closes a workbook that close() did not, as on an early return; after close() m_book is null,
    // so nothing is closed twice.
    ~Sheet()
    {
        if (m_book)
            workbook_close(m_book);
    }
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;

    bool isOpen() const { return m_sheet != nullptr; }

    // Rows and columns from 1; an empty text leaves the cell empty.
    void put(int row, int column, QByteArrayView text)
    {
        // After the first error every later write is dropped, so that first error is the one
        // reported.
        if (text.isEmpty() || m_failed != LXW_NO_ERROR)
            return;
        // A line break inside a cell is a line feed in a workbook.
        m_utf8 = Ansi::toQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8();
        // libxlsxwriter counts from 0, so put(2, 1, ...) writes row index 1, column 0, which is
        // cell A2.
        const lxw_error e = worksheet_write_string(m_sheet, static_cast<lxw_row_t>(row - 1),
                                                   static_cast<lxw_col_t>(column - 1), m_utf8.constData(), nullptr);
        if (e != LXW_NO_ERROR)
            m_failed = e;
    }

    lxw_error close()
    {
        const lxw_error closed = workbook_close(m_book);
        m_book = nullptr;
        // A write error takes precedence over the result of closing.
        return m_failed != LXW_NO_ERROR ? m_failed : closed;
    }

private:
    QByteArray m_path;
    QByteArray m_scratch;
    QByteArray m_utf8;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_error m_failed = LXW_NO_ERROR;
};

} // namespace

namespace WorkbookExport {

ExportResult writeFile(const QString &path, const EntryList &book)
{
    // The folder and the workbook inside it are removed when scratch goes out of scope, which is
    // after the bytes have been read.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return ExportResult::failed(
            QStringLiteral("I/O error while writing %1:\r\n%2").arg(path, scratch.errorString()));
    const QString made = scratch.filePath(QStringLiteral("book.xlsx"));
    {
        Sheet sheet(made, scratch.path());
        if (!sheet.isOpen())
            return ExportResult::failed(QStringLiteral("I/O error while writing %1").arg(path));
        const auto columns = ExportColumns::all();
        sheet.put(1, 1, FinalStamp);
        for (size_t c = 0; c < columns.size(); ++c)
            sheet.put(HeaderRow, static_cast<int>(c) + 1, columns[c].sheetHeader);
        // Entries are numbered from 1, and entry i lands on row FirstEntryRow + i - 1, so the
        // first entry goes on row 4.
        for (int i = 1; i <= book.indexSize(); ++i) {
            const TPhoneBookEntry &entry = *book.at(i);
            for (size_t c = 0; c < columns.size(); ++c)
                sheet.put(FirstEntryRow + i - 1, static_cast<int>(c) + 1, ExportColumns::bytes(entry, columns[c]));
        }
        if (const lxw_error e = sheet.close(); e != LXW_NO_ERROR)
            return ExportResult::failed(
                QStringLiteral("I/O error while writing %1:\r\n%2").arg(path, QString::fromUtf8(lxw_strerror(e))));
    }
    QFile file(made);
    if (!file.open(QIODevice::ReadOnly))
        return ExportResult::failed(QStringLiteral("I/O error while writing %1:\r\n%2").arg(path, file.errorString()));
    return ExportFile::write(path, file.readAll());
}

} // namespace WorkbookExport
