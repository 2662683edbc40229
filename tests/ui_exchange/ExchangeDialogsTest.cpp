/*
 * Tests for the import and export commands with their modal dialogs, run without a main window.
 * The fixture builds a BookSession holding the test book and an ImportExportCommands whose
 * callbacks answer whether the current book may be dropped, count book replacements, and record
 * which files are opened. whenModal scripts each dialog by object name, ScriptedDialogs supplies
 * file names and collects messages, and results are checked against the book contents or golden
 * files. Every file lives in a temporary directory removed with the fixture.
 */
#include "WhenModal.h"
#include "TestBook.h"
#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "common/Fakes.h"
#include "common/ScriptedDialogs.h"
#include "exchange/ui/ImportExportCommands.h"
#include "exchange/ui/TExcel.h"
#include "prefs/ProgramSettings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// On a missing child it records a non-fatal failure naming the child and returns null.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// An unreadable file yields a fixed marker instead of empty bytes, so a missing output does not
// compare equal to an empty golden file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ExchangeDialogsTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so settings, prompts, passwords, log, window and dir
    // all exist before session and commands use them. The lambdas capture this and read mayDrop
    // and openWorks at call time, so a test may change them after construction.
    ExchangeDialogsTest()
        : session(settings, {prompts, passwords, log}),
          commands({&window, session, settings, [this] { return mayDrop; }, [this] { ++replaced; },
                    dir.filePath(u"Favorites"_s),
                    [this](const QString &path) {
                        opened << path;
                        return openWorks;
                    }})
    {
        // The session starts with the test book, which holds four entries.
        fillTestBook(session.book());
    }

    // The QFile closes when it goes out of scope, so the bytes are on disk before the returned
    // path is used.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    QWidget window;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    RecordingPrompts prompts;
    FakePasswordCheck passwords;
    ActivityLog log;
    BookSession session;
    bool mayDrop = true;
    int replaced = 0;
    bool openWorks = true;
    QStringList opened;
    ImportExportCommands commands;
};

TEST_F(ExchangeDialogsTest, ImportScansShowsTheGridAndFinishesWithTheMapping)
{
    // Semicolon-delimited, with a heading line and two data rows.
    const QString file = write(u"in.csv"_s, "Last Name;Town;Extra\r\nRoy;Laval;x\r\nAbel;Paris;y\r\n");
    dialogs.fileNames.push_back(file);
    bool seen = false;
    whenModal(
        u"TKXImportFromCSV"_s,
        [&](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), u"Import from comma-delimited text file (CSV)"_s);
            child<QLineEdit>(d, "ebxDelimiter")->setText(u";"_s);
            child<QCheckBox>(d, "cbFirstLineNames")->setChecked(true);
            auto *import = child<QPushButton>(d, "btnImport");
            import->click();
            EXPECT_TRUE(child<QWidget>(d, "pnlMapping")->isVisible());
            EXPECT_EQ(import->text(), u"Finish"_s);
            const QAbstractItemModel *grid = child<QTableView>(d, "grdImport")->model();
            EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), u"Field1=CHAR,9,0,0"_s);
            // The grid shows all three lines, the heading included, and numbers its rows against
            // that total.
            EXPECT_EQ(grid->headerData(2, Qt::Vertical).toString(), u"3 of 3"_s);
            EXPECT_EQ(grid->data(grid->index(1, 1)).toString(), u"Laval"_s);
            auto *sources = child<QListWidget>(d, "lbxSource");
            auto *destinations = child<QListWidget>(d, "lbxDestination");
            EXPECT_EQ(sources->count(), 3);
            EXPECT_EQ(sources->item(2)->text(), u"Field3"_s);
            // Source 0 ("Last Name") is matched to destination row 1 by its heading; "Extra" names
            // no field, so destination row 0 is selected.
            EXPECT_EQ(destinations->currentRow(), 1); // "Last Name" proposed from the heading
            sources->setCurrentRow(2);
            EXPECT_EQ(destinations->currentRow(), 0); // "Extra" names nothing
            // Maps the third column ("Extra") to the comment field.
            destinations->setCurrentRow(18);          // "Comments"
            import->click();
        },
        &seen);
    commands.importCsv();
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialogs.fileTitles, QStringList{u"Comma-delimited file to import..."_s});
    // Two replacements here, against one in the cancelled import below.
    EXPECT_EQ(replaced, 2);
    const EntryList &book = session.book();
    ASSERT_EQ(book.indexSize(), 2); // the heading line is not an entry
    // The book is sorted by last name, so Abel comes before Roy, and Roy's comment holds his
    // "Extra" value.
    EXPECT_EQ(EntryFields::text(*book.at(1), FieldId::LastName), u"Abel"_s);
    EXPECT_EQ(EntryFields::text(*book.at(1), FieldId::Town), u"Paris"_s);
    EXPECT_EQ(EntryFields::text(*book.at(2), FieldId::Comment), u"x"_s);
    EXPECT_EQ(book.modifiedPanelText(), u"Imported"_s);
}

TEST_F(ExchangeDialogsTest, ImportCancelledLeavesTheBookEmptyAndUnreadableFileStaysOnTheFirstPanel)
{
    // The scripted file name points to a file that was never written.
    dialogs.fileNames.push_back(dir.filePath(u"missing.csv"_s));
    bool seen = false;
    whenModal(
        u"TKXImportFromCSV"_s,
        [&](QDialog *d) {
            child<QPushButton>(d, "btnImport")->click();
            // Reading the missing file shows one message and leaves the dialog on its first panel
            // with the button still "Import".
            EXPECT_EQ(dialogs.messages.size(), 1);
            EXPECT_TRUE(child<QWidget>(d, "pnlIntro")->isVisible());
            EXPECT_EQ(child<QPushButton>(d, "btnImport")->text(), u"Import"_s);
            child<QPushButton>(d, "btnCancel")->click();
        },
        &seen);
    commands.importCsv();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(session.book().isEmpty());
    EXPECT_EQ(replaced, 1);
}

TEST_F(ExchangeDialogsTest, ImportStopsWhenTheSaveQuestionIsCancelled)
{
    // With the current book not allowed to be dropped, no dialog is scripted; the import stops
    // with the four entries kept and no replacement.
    mayDrop = false;
    commands.importCsv();
    EXPECT_EQ(session.book().indexSize(), 4);
    EXPECT_EQ(replaced, 0);
}

TEST_F(ExchangeDialogsTest, DelimitedExportWithHeaders)
{
    const QString out = dir.filePath(u"out.csv"_s);
    // An empty name stands for a cancelled save dialog: the export dialog stays open and the
    // second click uses the real path.
    dialogs.fileNames = {QString(), out}; // the first save dialog is cancelled: the dialog stays
    bool seen = false;
    whenModal(
        u"TKXExport2AsciiDelimited"_s,
        [&](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), u"Export to a Ascii-Delimited file"_s);
            auto *headers = child<QCheckBox>(d, "cbIncludeHeaders");
            EXPECT_EQ(headers->text(), u"Include headers"_s);
            EXPECT_FALSE(headers->isChecked());
            headers->setChecked(true);
            child<QPushButton>(d, "btnExport")->click();
            EXPECT_TRUE(d->isVisible());
            child<QPushButton>(d, "btnExport")->click();
        },
        &seen);
    commands.exportCsv();
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialogs.fileTitles,
              (QStringList{u"Choose text file to export entries to"_s, u"Choose text file to export entries to"_s}));
    EXPECT_EQ(readFile(out), readFile(QStringLiteral(TELVANE_GOLDEN "/book-headers.csv")));
}

TEST_F(ExchangeDialogsTest, SpreadsheetOpensTheWorkbookOrSaysItCannotStart)
{
    // Both outcomes of opening the workbook are run; the workbook is written and passed to the
    // open callback either way.
    for (const bool works : {true, false}) {
        openWorks = works;
        dialogs.messages.clear();
        bool seen = false;
        whenModal(
            u"TKXExport2Excel"_s, [&](QDialog *d) { child<QPushButton>(d, "btnExport")->click(); }, &seen);
        commands.exportExcel();
        EXPECT_TRUE(seen);
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_TRUE(opened.back().endsWith(u".xlsx"_s));
        // The xlsx file is a zip archive, whose bytes start with "PK".
        EXPECT_TRUE(readFile(opened.back()).startsWith("PK"));
        EXPECT_EQ(dialogs.messages, QStringList{works ? TExcel::Exported : TExcel::CannotStart});
        // Removes the folder that held the workbook before the next pass.
        QDir(QFileInfo(opened.back()).path()).removeRecursively();
    }
}

TEST_F(ExchangeDialogsTest, EudoraFromTheDefaultSettingUsesTheHomeFolder)
{
    // The default Eudora location is resolved against HOME, so pointing HOME at the temporary
    // directory keeps the export inside it.
    qputenv("HOME", dir.path().toUtf8());
    settings.record.EudoraLocation = TProgramSettings::defaults().EudoraLocation; // the default for this home
    // The export writes into this folder, so it is created beforehand.
    QDir(dir.path()).mkpath(u"Eudora/Nickname"_s);
    bool seen = false;
    whenModal(
        u"TKXExport2EudoraAdrBook"_s, [&](QDialog *d) { child<QPushButton>(d, "btnExport")->click(); }, &seen);
    commands.exportEudora();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(readFile(dir.filePath(u"Eudora/Nickname/My addresses (DO97).txt"_s)),
              readFile(QStringLiteral(TELVANE_GOLDEN "/book-nicknames.txt")));
}

} // namespace
