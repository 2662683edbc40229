/*
 * Tests that drive the import and export commands through a full TMainWindow, using the actions a
 * user would trigger. The fixture saves the test book to a file in a temporary directory and
 * starts the window on that file. Tests check that each command opens its dialog, that text export
 * matches a golden file, and that CSV and vCard imports produce a new untitled book undone and
 * redone as one step. They also cover an unreadable vCard file keeping the open book, and a
 * parameterised vCard export read back through VCardImport and compared field by field with every
 * entry.
 */
#include "WhenModal.h"
#include "TestBook.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TMainWindow.h"
#include "common/ScriptedDialogs.h"
#include "exchange/VCardImport.h"
#include "prefs/ProgramSettings.h"
#include "prefs/TBookPreferences.h"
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
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Unlike the child helpers elsewhere, it records no failure and simply returns null when the
// button is missing.
QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

class ExchangeWindowTest : public ::testing::Test
{
protected:
    ExchangeWindowTest()
    {
        // The splash is turned off and the general log is sent into the temporary directory.
        settings.record.ShowSplash = 0;
        settings.record.GeneralLogFilename.setText(path(u"general.log"_s));
        EntryList book;
        fillTestBook(book);
        // The book file must exist before startUp, whose argument list names the program first and
        // the book second.
        EXPECT_TRUE(saveBookFile(path(u"book.kxd"_s), book, Protection{}, DateText::userFormat(), false).ok);
        window = std::make_unique<TMainWindow>(settings, path(u"Telvane 97.cfg"_s));
        window->startUp({u"telvane"_s, path(u"book.kxd"_s)});
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // The action must exist and be enabled. A failed ASSERT returns only from trigger, so the test
    // goes on.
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
    // Each command paired with the object name of the dialog it must open.
    const std::pair<const CommandId &, const char *> commands[] = {
        {Cmd::ImportCsv, "TKXImportFromCSV"},
        {Cmd::ExportCsv, "TKXExport2AsciiDelimited"},
        {Cmd::ExportText, "TKXExport2AsciiFormatted"},
        {Cmd::ExportExcel, "TKXExport2Excel"},
        {Cmd::ExportNetscapeAddressBook, "TKXExport2NetscapeAdrBook"},
        {Cmd::ExportNetscapeBookmarks, "TKXExport2NetscapeBookmark"},
        {Cmd::ExportFavorites, "TKXExport2IEFavorites"},
        {Cmd::ExportEudora, "TKXExport2EudoraAdrBook"},
        {Cmd::ExportVCard, "TKXExport2VCard"},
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
    // Comma-delimited without a heading line, so both lines become entries.
    csv.write("Zimmer,Ann\r\nBaker,Bo\r\n");
    csv.close();
    dialogs.fileNames.push_back(csv.fileName());
    bool seen = false;
    whenModal(
        u"TKXImportFromCSV"_s,
        [](QDialog *d) {
            button(d, "btnImport")->click();
            auto *destinations = d->findChild<QListWidget *>(u"lbxDestination"_s);
            // Row 1 of the destinations is "Last Name"; the second column stays unmapped.
            destinations->setCurrentRow(1);  // Field1 goes into "Last Name"
            button(d, "btnImport")->click(); // now "Finish"
        },
        &seen);
    trigger(Cmd::ImportCsv);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(window->windowTitle().endsWith(u"  [Untitled]"_s)) << window->windowTitle().toStdString();
    EXPECT_EQ(window->panels().text(StatusPanels::Modified), u"Imported"_s);
    // Sorted by last name, Baker becomes position 1 and is the entry shown.
    EXPECT_EQ(window->findChild<QLineEdit *>(u"ebxKXLastName"_s)->text(), u"Baker"_s);
    EXPECT_TRUE(window->actions().action(Cmd::ExportCsv)->isEnabled());

    // One step: undone, the book is the one New makes; redone, the lines are back.
    const EntryList &book = window->session().book();
    // Undo leaves the single empty entry that a new book starts with and clears the modified
    // panel. Redo restores both entries, with the panel reading "Modified" rather than "Imported".
    trigger(Cmd::EditUndo);
    ASSERT_EQ(book.count(), 1);
    EXPECT_TRUE(book.at(1)->LastName.isEmpty());
    EXPECT_EQ(window->panels().text(StatusPanels::Modified), u""_s);
    trigger(Cmd::EditRedo);
    ASSERT_EQ(book.count(), 2);
    EXPECT_EQ(book.at(1)->LastName.text(), u"Baker"_s);
    EXPECT_EQ(book.at(2)->LastName.text(), u"Zimmer"_s);
    EXPECT_EQ(window->panels().text(StatusPanels::Modified), u"Modified"_s);
}

// A card with a photo, a card that is not one, and a card with a character the book cannot store.
const QByteArray kCards = "BEGIN:VCARD\r\n"
                          "VERSION:3.0\r\n"
                          "N:Zimmer;Ann;;;\r\n"
                          "TEL;TYPE=cell:555-0199\r\n"
                          "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\n"
                          "END:VCARD\r\n"
                          "BEGIN:VCARD\r\n"
                          "VERSION:3.0\r\n"
                          "this line is not a property\r\n"
                          "END:VCARD\r\n"
                          "BEGIN:VCARD\r\n"
                          "VERSION:3.0\r\n"
                          "N:Baker;Bo;;;\r\n"
                          "NOTE:Smile \xE2\x98\xBA please\r\n"
                          "END:VCARD\r\n";

TEST_F(ExchangeWindowTest, VCardImportMakesANewBookAndSaysWhatItLeftOut)
{
    QFile vcf(path(u"in.vcf"_s));
    ASSERT_TRUE(vcf.open(QIODevice::WriteOnly));
    vcf.write(kCards);
    vcf.close();
    dialogs.fileNames.push_back(vcf.fileName());
    trigger(Cmd::ImportVCard);

    EXPECT_EQ(dialogs.messages, QStringList{u"Imported 2 entries; 1 field had characters that were replaced.\n"
                                            u"The card at line 7 was skipped: line 9 is not a property.\n"
                                            u"Photos and other binary values are not kept: 1 left out."_s});
    EXPECT_TRUE(window->windowTitle().endsWith(u"  [Untitled]"_s)) << window->windowTitle().toStdString();
    EXPECT_EQ(window->panels().text(StatusPanels::Modified), u"Imported"_s);
    const EntryList &book = window->session().book();
    ASSERT_EQ(book.count(), 2);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"ebxKXLastName"_s)->text(), u"Baker"_s);
    // Sorted by last name, Baker is at position 1 and the unstorable character in the note reads
    // "?".
    EXPECT_EQ(book.at(1)->Comment.text(), u"Smile ? please"_s);
    EXPECT_EQ(book.at(2)->Cellular.text(), u"555-0199"_s);

    // One step: undone, the book is the one New makes; redone, the cards are back.
    QAction *undo = window->actions().action(Cmd::EditUndo);
    // The undo caption names the import; after one undo the book is unmodified and undo is
    // disabled, so the whole import was one step.
    EXPECT_EQ(undo->text(), u"&Undo Import"_s);
    trigger(Cmd::EditUndo);
    ASSERT_EQ(book.count(), 1);
    EXPECT_TRUE(book.at(1)->LastName.isEmpty());
    EXPECT_FALSE(book.isModified());
    EXPECT_FALSE(undo->isEnabled());
    trigger(Cmd::EditRedo);
    ASSERT_EQ(book.count(), 2);
    EXPECT_EQ(book.at(1)->LastName.text(), u"Baker"_s);
    EXPECT_EQ(book.at(2)->LastName.text(), u"Zimmer"_s);
    EXPECT_TRUE(book.isModified());
}

TEST_F(ExchangeWindowTest, VCardImportOfNothingReadableKeepsTheOpenBook)
{
    QFile vcf(path(u"broken.vcf"_s));
    ASSERT_TRUE(vcf.open(QIODevice::WriteOnly));
    // The only card has no END:VCARD, so nothing can be read.
    vcf.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Cut;Short\r\n");
    vcf.close();
    dialogs.fileNames.push_back(vcf.fileName());
    trigger(Cmd::ImportVCard);

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(
        dialogs.messages[0],
        u"No card of %1 could be read.\nThe card at line 1 was skipped: it has no END:VCARD."_s.arg(vcf.fileName()));
    // The open book keeps its four entries and its file name.
    EXPECT_EQ(window->session().book().count(), 4);
    EXPECT_EQ(window->session().book().fileName(), path(u"book.kxd"_s));
}

// Parameterised by the vCard version string to export.
class VCardExportWindowTest : public ExchangeWindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(VCardExportWindowTest, ExportsEveryEntryInTheChosenVersion)
{
    const QString version = QString::fromLatin1(GetParam());
    const QString out = path(u"book.vcf"_s);
    dialogs.fileNames.push_back(out);
    bool seen = false;
    whenModal(
        u"TKXExport2VCard"_s,
        [version](QDialog *d) {
            // Any value other than "4.0" selects the 3.0 button.
            const QString choice = version == u"4.0"_s ? u"rbVCard40"_s : u"rbVCard30"_s;
            d->findChild<QRadioButton *>(choice)->setChecked(true);
            button(d, "btnExport")->click();
        },
        &seen);
    trigger(Cmd::ExportVCard);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();

    // The written file is read back with the importer; no card may be skipped, and there must be
    // one card per entry.
    const VCardImport::FileResult read = VCardImport::readFile(out);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_TRUE(read.read.skipped.empty());
    const EntryList &book = window->session().book();
    ASSERT_EQ(static_cast<int>(read.read.cards.size()), book.indexSize());
    TBookPreferences prefs = window->session().bookPreferences();
    VCardImport::Summary summary;
    for (int position = 1; position <= book.indexSize(); ++position) {
        // Cards are in book order, so position p maps to card index p - 1.
        const VCardCard &card = read.read.cards[static_cast<size_t>(position - 1)];
        QString written;
        // If a card held several VERSION properties, the last one would win.
        for (const VCardProperty &property : card.properties)
            if (property.name == u"VERSION"_s)
                written = property.value;
        EXPECT_EQ(written, version);
        // One summary is shared by all the cards, since only the entries are compared.
        const TPhoneBookEntry back = VCardImport::entryFromCard(card, prefs, summary);
        const TPhoneBookEntry &entry = *book.at(position);
        // Every field's text and the Sex value must survive the export and re-import unchanged.
        for (const EntryField &field : EntryFields::all())
            EXPECT_EQ(EntryFields::text(back, field.id), EntryFields::text(entry, field.id))
                << position << ' ' << field.name;
        EXPECT_EQ(back.Sex, entry.Sex) << position;
    }
}

// Runs the export test once for 3.0 and once for 4.0.
INSTANTIATE_TEST_SUITE_P(Versions, VCardExportWindowTest, ::testing::Values("3.0", "4.0"));

} // namespace
