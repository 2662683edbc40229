/*
 * Runs the import and export commands of the window against the book session held in m_context.
 * Both imports first ask mayDropBook, close the session and report through bookReplaced. The vCard
 * import reads and checks the file before it closes anything, so a file that cannot be used leaves
 * the open book in place. Every export goes through show, which opens a dialog for a form and a
 * job. Most jobs pick a target and call run, which fills an ExportRequest from the settings for
 * ExportJob, while the vCard and workbook exports call their own writers.
 */
#include "exchange/ui/ImportExportCommands.h"

#include "app/BookSession.h"
#include "exchange/EudoraNicknames.h"
#include "exchange/VCardExport.h"
#include "exchange/VCardImport.h"
#include "exchange/ui/ExportForms.h"
#include "exchange/ui/TKXExportDialog.h"
#include "exchange/ui/TKXImportFromCSV.h"
#include "platform/SystemInfo.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "support/AnsiText.h"

#include <QDir>

namespace {

const QString kChooseText = QStringLiteral("Choose text file to export entries to");
const QString kChooseNetscape = QStringLiteral("Choose Netscape Address Book filename to export to");
const QString kNetscapeFilter = QStringLiteral("Netscape Address Book (*.htm)");

} // namespace

ImportExportCommands::ImportExportCommands(Context context) : m_context(std::move(context)) {}

void ImportExportCommands::importCsv()
{
    // Nothing happens unless the context allows the open book to be dropped.
    if (!m_context.mayDropBook())
        return;
    // The open book is closed and the window told before the dialog runs, so this happens whether
    // or not the dialog is accepted; the dialog is given the session itself.
    m_context.session.close();
    m_context.bookReplaced();
    TKXImportFromCSV dialog(m_context.session, m_context.window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Called again so that the window shows the imported book; a summary appears only when some
    // field had to be changed.
    m_context.bookReplaced();
    if (const CsvImport::Summary &summary = dialog.summary(); summary.changedFields > 0)
        Dialogs::instance().message(m_context.window, summary.text());
}

void ImportExportCommands::importVCard()
{
    if (!m_context.mayDropBook())
        return;
    Dialogs::FileRequest request;
    request.title = QStringLiteral("vCard file to import...");
    request.filter = QStringLiteral("vCard (*.vcf *.vcard);;All files (*)");
    request.mustExist = true;
    const QString path = Dialogs::instance().openFileName(m_context.window, request);
    if (path.isEmpty())
        return;
    VCardImport::FileResult read;
    {
        BusyCursor busy;
        // The file is read while the book is still open, and the busy cursor lasts only for the
        // read.
        read = VCardImport::readFile(path);
    }
    if (!read.ok) {
        Dialogs::instance().message(m_context.window, read.message, Dialogs::Kind::Error);
        return;
    }
    if (read.read.cards.empty()) {
        // Only spoilt cards: the open book stays rather than giving way to an empty one.
        QStringList lines{QStringLiteral("No card of %1 could be read.").arg(path)};
        // Each skip names the line of its card's BEGIN and the reason read gave for it.
        for (const VCardSkip &skip : read.read.skipped)
            lines << QStringLiteral("The card at line %1 was skipped: %2.").arg(skip.line).arg(skip.reason);
        Dialogs::instance().message(m_context.window, lines.join(u'\n'), Dialogs::Kind::Error);
        return;
    }
    VCardImport::Summary summary;
    {
        BusyCursor busy;
        // The session is closed only here, once at least one card is known to be readable, and
        // true makes the import undoable.
        m_context.session.close();
        summary = VCardImport::finish(m_context.session, read.read, true);
    }
    m_context.bookReplaced();
    // Unlike the CSV import, the summary is shown after every vCard import.
    Dialogs::instance().message(m_context.window, summary.text());
}

void ImportExportCommands::show(const ExportForm &form, const Job &job)
{
    TKXExportDialog dialog(form, job, m_context.window);
    dialog.exec();
}

bool ImportExportCommands::run(TKXExportDialog &dialog, ExportFormat format, const QString &target)
{
    // Cancel is disabled before the export starts and is not enabled again here.
    dialog.setCancelEnabled(false);
    const ProgramSettings &settings = m_context.settings;
    ExportRequest request;
    request.format = format;
    request.target = target;
    // The folder name comes from the settings and the user name from the system, converted to the
    // book's byte text; the stamp is taken at this moment.
    request.folderName = settings.record.ExportFolderName.text();
    request.userName = Ansi::fromQString(SystemInfo::userFullName());
    request.stamp = ExportJob::stampNow();
    ExportResult result;
    {
        BusyCursor busy;
        result = ExportJob::run(m_context.session.book(), request);
    }
    if (!result.ok)
        Dialogs::instance().message(&dialog, result.message, Dialogs::Kind::Error);
    // True is returned whether or not the export succeeded; a failure has already been shown over
    // the dialog.
    return true;
}

bool ImportExportCommands::exportToChosenFile(TKXExportDialog &dialog, ExportFormat format, const QString &filter,
                                              const QString &suffix, const QString &initial, bool mustExist)
{
    Dialogs::FileRequest request;
    // The four text formats get the text-file title, and every other format, bookmarks included,
    // gets the address book title.
    request.title = format == ExportFormat::Csv || format == ExportFormat::CsvHeaders || format == ExportFormat::Text ||
                            format == ExportFormat::TextHeaders
                        ? kChooseText
                        : kChooseNetscape;
    request.filter = filter;
    request.defaultSuffix = suffix;
    request.initialName = initial;
    request.mustExist = mustExist;
    // mustExist chooses between an open and a save dialog; an empty path exports nothing and
    // returns false.
    const QString path = mustExist ? Dialogs::instance().openFileName(&dialog, request)
                                   : Dialogs::instance().saveFileName(&dialog, request);
    if (path.isEmpty())
        return false;
    return run(dialog, format, path);
}

void ImportExportCommands::exportCsv()
{
    show(ExportForms::asciiDelimited(), [this](TKXExportDialog &d) {
        // A checked box exports with headers (CsvHeaders); an unchecked one exports plain Csv.
        return exportToChosenFile(d, d.isChecked() ? ExportFormat::CsvHeaders : ExportFormat::Csv,
                                  QStringLiteral("Comma-Delimited (*.csv);;Text file (*.txt);;All (*)"),
                                  QStringLiteral("csv"), {}, false);
    });
}

void ImportExportCommands::exportText()
{
    show(ExportForms::asciiFormatted(), [this](TKXExportDialog &d) {
        return exportToChosenFile(d, d.isChecked() ? ExportFormat::TextHeaders : ExportFormat::Text,
                                  QStringLiteral("Text file (*.txt);;All (*)"), QStringLiteral("txt"), {}, false);
    });
}

void ImportExportCommands::exportNetscapeAddressBook()
{
    show(ExportForms::netscapeAddressBook(), [this](TKXExportDialog &d) {
        return exportToChosenFile(d, ExportFormat::NetscapeAddressBook, kNetscapeFilter, QStringLiteral("htm"),
                                  m_context.settings.record.NetscapeAdrBook.text(), false);
    });
}

void ImportExportCommands::exportNetscapeBookmarks()
{
    show(ExportForms::netscapeBookmark(), [this](TKXExportDialog &d) {
        // The last argument is true, so an open dialog is used: the bookmarks file has to exist
        // already.
        return exportToChosenFile(d, ExportFormat::NetscapeBookmarks, kNetscapeFilter, QStringLiteral("htm"),
                                  m_context.settings.record.NetscapeBookMark.text(), true);
    });
}

void ImportExportCommands::exportFavorites()
{
    show(ExportForms::favorites(), [this](TKXExportDialog &d) {
        // With no folder in the context, Favorites under the home directory is used, and no file
        // dialog is shown.
        const QString folder = m_context.favoritesFolder.isEmpty() ? QDir::home().filePath(QStringLiteral("Favorites"))
                                                                   : m_context.favoritesFolder;
        return run(d, ExportFormat::Favorites, folder);
    });
}

void ImportExportCommands::exportEudora()
{
    show(ExportForms::eudora(), [this](TKXExportDialog &d) {
        // The stored location is handed to directory() and then written back to the settings as it
        // stands afterwards.
        QString location = m_context.settings.record.EudoraLocation.text();
        const QString directory = EudoraNicknames::directory(location);
        m_context.settings.record.EudoraLocation.setText(location);
        return run(d, ExportFormat::Eudora, directory);
    });
}

void ImportExportCommands::exportVCard()
{
    show(ExportForms::vCard(), [this](TKXExportDialog &d) {
        Dialogs::FileRequest request;
        request.title = QStringLiteral("Choose vCard file to export entries to");
        request.filter = QStringLiteral("vCard (*.vcf);;All (*)");
        request.defaultSuffix = QStringLiteral("vcf");
        const QString path = Dialogs::instance().saveFileName(&d, request);
        if (path.isEmpty())
            return false;
        d.setCancelEnabled(false);
        // Choice 1 is the second entry of the vCard form, version 4.0; index 0, or any other
        // index, gives 3.0.
        const auto version = d.choice() == 1 ? VCardExport::Version::V4 : VCardExport::Version::V3;
        ExportResult result;
        {
            BusyCursor busy;
            result =
                VCardExport::exportTo(path, m_context.session.book(), version, m_context.session.bookPreferences());
        }
        if (!result.ok)
            Dialogs::instance().message(&d, result.message, Dialogs::Kind::Error);
        // As in run, true is returned whether or not writing succeeded.
        return true;
    });
}

void ImportExportCommands::exportExcel()
{
    show(ExportForms::excel(), [this](TKXExportDialog &d) {
        d.setCancelEnabled(false);
        // The context's openWorkbook is handed to TExcel. The message shown is TExcel::Exported on
        // success and the failure message otherwise.
        TExcel excel(m_context.openWorkbook);
        ExportResult result;
        {
            BusyCursor busy;
            result = excel.exportAndOpen(m_context.session.book());
        }
        Dialogs::instance().message(&d, result.ok ? TExcel::Exported : result.message,
                                    result.ok ? Dialogs::Kind::Information : Dialogs::Kind::Error);
        return true;
    });
}
