#include "TestBook.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TMainWindow.h"
#include "common/ScriptedDialogs.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"
#include "support/DateFormat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `step` on the modal dialog named `name` once its loop runs; any other dialog is closed.
void whenModal(const QString &name, std::function<void(QDialog *)> step, bool *seen)
{
    QTimer::singleShot(0, [name, step, seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == name) {
            *seen = true;
            step(dialog);
            return;
        }
        if (dialog)
            dialog->reject();
    });
}

QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

class ExchangeWindowTest : public ::testing::Test
{
protected:
    ExchangeWindowTest()
    {
        settings.record.ShowSplash = 0;
        settings.record.GeneralLogFilename.setText(path(u"general.log"_s));
        EntryList book;
        fillTestBook(book);
        EXPECT_TRUE(saveBookFile(path(u"book.kxd"_s), book, Protection{}, DateText::userFormat(), false).ok);
        window = std::make_unique<TMainWindow>(settings, path(u"Telvane 97.cfg"_s));
        window->startUp({u"telvane"_s, path(u"book.kxd"_s)});
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    void trigger(const CommandId &id)
    {
        QAction *action = window->actions().action(id);
        ASSERT_TRUE(action && action->isEnabled()) << id.name;
        action->trigger();
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
};

TEST_F(ExchangeWindowTest, EveryImportAndExportCommandOpensItsDialog)
{
    const std::pair<const CommandId &, const char *> commands[] = {
        {Cmd::ImportCsv, "TKXImportFromCSV"},
        {Cmd::ExportCsv, "TKXExport2AsciiDelimited"},
        {Cmd::ExportText, "TKXExport2AsciiFormatted"},
        {Cmd::ExportExcel, "TKXExport2Excel"},
        {Cmd::ExportNetscapeAddressBook, "TKXExport2NetscapeAdrBook"},
        {Cmd::ExportNetscapeBookmarks, "TKXExport2NetscapeBookmark"},
        {Cmd::ExportFavorites, "TKXExport2IEFavorites"},
        {Cmd::ExportEudora, "TKXExport2EudoraAdrBook"},
    };
    for (const auto &[command, dialog] : commands) {
        // Cancel on the import leaves an empty book: open the book again for the next command.
        if (!window->actions().action(Cmd::ExportCsv)->isEnabled())
            window->fileCommands().openPath(path(u"book.kxd"_s));
        bool seen = false;
        whenModal(
            QString::fromLatin1(dialog), [](QDialog *d) { button(d, "btnCancel")->click(); }, &seen);
        trigger(command);
        EXPECT_TRUE(seen) << dialog;
    }
}

TEST_F(ExchangeWindowTest, TextExportThroughItsCommand)
{
    const QString out = path(u"book.txt"_s);
    dialogs.fileNames.push_back(out);
    bool seen = false;
    whenModal(
        u"TKXExport2AsciiFormatted"_s,
        [](QDialog *d) {
            d->findChild<QCheckBox *>(u"cbIncludeHeaders"_s)->setChecked(true);
            button(d, "btnExport")->click();
        },
        &seen);
    trigger(Cmd::ExportText);
    ASSERT_TRUE(seen);
    QFile written(out);
    QFile golden(QStringLiteral(TELVANE_GOLDEN "/book-headers.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());
}

TEST_F(ExchangeWindowTest, ImportThroughItsCommandShowsTheNewUntitledBook)
{
    QFile csv(path(u"in.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Zimmer,Ann\r\nBaker,Bo\r\n");
    csv.close();
    dialogs.fileNames.push_back(csv.fileName());
    bool seen = false;
    whenModal(
        u"TKXImportFromCSV"_s,
        [](QDialog *d) {
            button(d, "btnImport")->click();
            auto *destinations = d->findChild<QListWidget *>(u"lbxDestination"_s);
            destinations->setCurrentRow(1);  // Field1 goes into "Last Name"
            button(d, "btnImport")->click(); // now "Finish"
        },
        &seen);
    trigger(Cmd::ImportCsv);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(window->windowTitle().endsWith(u"  [Untitled]"_s)) << window->windowTitle().toStdString();
    EXPECT_EQ(window->panels().text(StatusPanels::Modified), u"Imported"_s);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"ebxKXLastName"_s)->text(), u"Baker"_s);
    EXPECT_TRUE(window->actions().action(Cmd::ExportCsv)->isEnabled());
}

} // namespace
