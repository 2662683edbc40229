#pragma once

#include "exchange/ExportJob.h"
#include "exchange/ui/TExcel.h"

#include <QString>
#include <functional>

class BookSession;
class QWidget;
class TKXExportDialog;
struct ExportForm;
struct ProgramSettings;

// The File > Import and File > Export commands: each opens its dialog over the main window and
// runs the engine's job.
class ImportExportCommands
{
public:
    struct Context
    {
        QWidget *window;
        BookSession &session;
        ProgramSettings &settings;
        // The save question; false when the user cancelled.
        std::function<bool()> mayDropBook;
        // The window shows the book again (caption, status panels, menus, editor).
        std::function<void()> bookReplaced;
        QString favoritesFolder = {}; // empty: ~/Favorites
        TExcel::Opener openWorkbook = {};
    };

    explicit ImportExportCommands(Context context);

    void importCsv();
    // Reads a vCard file into a new untitled book, as the CSV import does, and tells what it read.
    void importVCard();
    void exportCsv();
    void exportText();
    void exportExcel();
    void exportNetscapeAddressBook();
    void exportNetscapeBookmarks();
    void exportFavorites();
    void exportEudora();
    void exportVCard();

private:
    using Job = std::function<bool(TKXExportDialog &)>;
    void show(const ExportForm &form, const Job &job);
    // Runs the export with the dialog's Cancel off; a failure is shown. Always true: it ran.
    bool run(TKXExportDialog &dialog, ExportFormat format, const QString &target);
    bool exportToChosenFile(TKXExportDialog &dialog, ExportFormat format, const QString &filter, const QString &suffix,
                            const QString &initial, bool mustExist);

    Context m_context;
};
