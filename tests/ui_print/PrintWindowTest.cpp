/*
 * Runs the main window's print and preview commands end to end on a three-entry book saved to a
 * temporary file, together with its preferences file. Each test queues a PDF path in
 * ScriptedDialogs and scripts the modal dialogs with ModalScript, in the order the command opens
 * them. It then triggers a command and reads the output back with pdftotext and pdfinfo. The
 * fixture must be built in SetUp: it skips when a printer exists or pdftotext is missing, since
 * both would change where output goes or how it is read.
 */
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TMainWindow.h"
#include "common/EntryBuilder.h"
#include "common/PaintRecorder.h"
#include "common/ScriptedDialogs.h"
#include "core/EntryList.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/ProgramSettings.h"
#include "print/PrintStyle.h"
#include "print/ui/PrintOutput.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"
#include "ui_print/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window's print commands, from the command table to the PDF file a system without
// printers writes, read back through the file's text.
class PrintWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (PrintOutput::hasPrinters())
            GTEST_SKIP() << "a printer is installed: the commands would print on it";
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // The splash is turned off so startUp opens no extra window for the script to meet.
        // Last-name-first naming gives printed names such as "Abel, Zoe".
        settings.record.ShowSplash = 0;
        settings.record.GeneralLogFilename.setText(path("general.log"));
        settings.record.LastNameFirst = 1;

        // Entries are saved out of last-name order (Cole, Abel, Baker), so the tests can see the
        // print job order them by last name.
        EntryList list;
        list.append(entryWith({{FieldId::LastName, "Cole"}, {FieldId::FirstName, "Al"}}));
        list.append(entryWith({{FieldId::LastName, "Abel"},
                               {FieldId::FirstName, "Zoe"},
                               {FieldId::Street1, "1 Main St"},
                               {FieldId::Town, "Springfield"},
                               {FieldId::PostalCode, "62701"}}));
        list.append(
            entryWith({{FieldId::LastName, "Baker"}, {FieldId::FirstName, "Bo"}, {FieldId::Phone1, "555-0101"}}));
        m_book = path("team.kxd");
        ASSERT_TRUE(saveBookFile(m_book, list, Protection(), DateText::userFormat(), false).ok);
        TBookPreferences prefs = TBookPreferences::defaults(QDateTime::currentDateTime());
        prefs.PhoneBookTitle.setText(QStringLiteral("Team Book"));
        prefs.PersAddress[0].setText(QStringLiteral("Pat Owner"));
        prefs.PersAddress[2].setText(QStringLiteral("7 Home Rd"));
        // The preferences file sits at the path derived from the book, so opening the book picks
        // up the title and sender address.
        ASSERT_TRUE(BookPreferencesFile::writeFile(BookPreferencesFile::pathForBook(m_book), prefs,
                                                   QDateTime::currentDateTime())
                        .ok());
        window = std::make_unique<TMainWindow>(settings, path("Telvane 97.cfg"));
        window->startUp({"telvane", m_book});
        ASSERT_EQ(window->session().book().count(), 3);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Asserts the command is enabled before firing it; triggering a disabled action would give a
    // misleading failure.
    void trigger(const CommandId &id)
    {
        QAction *action = window->actions().action(id);
        ASSERT_TRUE(action->isEnabled()) << id.name;
        action->trigger();
    }

    static QString run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        // Waits up to 60 seconds and returns only standard output, so a failing tool yields an
        // empty string.
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString text(const QString &pdf) { return run("pdftotext", {"-layout", pdf, "-"}); }
    // pdftotext ends each page with a form feed, so counting them gives the page count.
    static int pages(const QString &pdf) { return text(pdf).count(QLatin1Char('\f')); }

    // Picks a style in the style dialog and confirms it.
    static std::function<void(QWidget *)> style(const char *radio, const char *caption)
    {
        // The lambda copies the two pointers, so they must be string literals or outlive the
        // script.
        return [radio, caption](QWidget *w) {
            EXPECT_EQ(w->windowTitle(), QLatin1String(caption));
            w->findChild<QRadioButton *>(QLatin1String(radio))->setChecked(true);
            w->findChild<QPushButton *>("btnPrint")->click();
        };
    }
    static void next(QWidget *w) { w->findChild<QPushButton *>("btnNext")->click(); }
    static void print(QWidget *w) { w->findChild<QPushButton *>("btnPrint")->click(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
    QString m_book;
};


TEST_F(PrintWindowTest, PrintAPhoneBookWritesTheChosenStyleInLastNameOrder)
{
    // Sorted by another key, the job orders the entries by last name itself and says so.
    window->actions().sortItems(12).front()->trigger();
    window->panels().setText(StatusPanels::Hint, "Before printing");
    PaintRecorder recorder;
    // Records every text painted in the second status panel, so a notice that is later cleared can
    // still be seen.
    window->findChild<QLabel *>("pnlStatus2")->installEventFilter(&recorder);

    const QString pdf = path("printed.pdf");
    dialogs.fileNames.push_back(pdf);
    ModalScript script;
    script.then("TPrintAPhoneBook", style("KXStyle_AdrBook", " Print a phone book"));
    script.then("TPrintFilters", next);
    script.then("TPrintOptions", [](QWidget *w) {
        // Four pages: the cover plus one each for A, B and C.
        EXPECT_EQ(w->findChild<QRadioButton *>("rbAllPages")->text(), "All 4 pages"); // the cover and A, B, C
        print(w);
    });
    script.start();
    trigger(Cmd::FilePrint);

    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
    EXPECT_EQ(dialogs.fileTitles, QStringList{"Print to a PDF file"});
    EXPECT_EQ(settings.record.LastPrintStyle, PrintStyle::AddressBook);
    ASSERT_EQ(pages(pdf), 4);
    const QString printed = text(pdf);
    EXPECT_TRUE(printed.contains("Team Book"));
    EXPECT_TRUE(printed.contains("Abel, Zoe"));
    EXPECT_TRUE(printed.contains("62701"));
    EXPECT_LT(printed.indexOf("Abel"), printed.indexOf("Baker"));
    EXPECT_LT(printed.indexOf("Baker"), printed.indexOf("Cole"));
    // The PDF title names the style and the book's path.
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains("Address Book [" + m_book + "]"));

    EXPECT_TRUE(recorder.seen.contains("Sorting records ... (hourglass)")) << recorder.seen.join(", ").toStdString();
    // After the job, the hint panel and the cursor are back to how they were before it.
    EXPECT_EQ(window->panels().text(StatusPanels::Hint), "Before printing");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintWindowTest, PrintFromThePreviewRunsThePrintRoad)
{
    // Already in last-name order: no temporary order, no sorting notice.
    PaintRecorder recorder;
    window->findChild<QLabel *>("pnlStatus2")->installEventFilter(&recorder);
    const QString pdf = path("previewed.pdf");
    dialogs.fileNames.push_back(pdf);
    ModalScript script;
    script.then("TPrintAPhoneBook", style("KXStyle_CmpBook", " Preview a phone book"));
    script.then("TPrintFilters", next);
    // The preview's Print button starts the print road, which opens the filters and options again
    // before writing the file.
    script.then("TPreviewWindow", [](QWidget *w) {
        EXPECT_EQ(w->windowTitle(), " Complete Address Book [Preview]");
        w->findChild<QToolButton *>("NextPageButton")->click();
        w->findChild<QToolButton *>("PrintButton")->click();
    });
    script.then("TPrintFilters", next);
    script.then("TPrintOptions", [](QWidget *w) {
        w->findChild<QRadioButton *>("rbLetters")->setChecked(true);
        w->findChild<QLineEdit *>("LettersToPrint")->setText("B");
        print(w);
    });
    script.start();
    trigger(Cmd::FilePreview);

    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
    // Printing only letter B gives a single page holding Baker and none of the others.
    ASSERT_EQ(pages(pdf), 1);
    const QString printed = text(pdf);
    EXPECT_TRUE(printed.contains("Baker, Bo"));
    EXPECT_TRUE(printed.contains("555-0101"));
    EXPECT_FALSE(printed.contains("Abel"));
    // The printed letters are stored in the session's book preferences under this style.
    EXPECT_EQ(window->session().bookPreferences().LastPrintedLetters[PrintStyle::CompleteAddressBook].text(), "B");
    EXPECT_FALSE(recorder.seen.join(' ').contains("Sorting records"));
}

TEST_F(PrintWindowTest, PrintAnEnvelopeForTheCurrentEntry)
{
    const QString pdf = path("envelope.pdf");
    dialogs.fileNames.push_back(pdf);
    ModalScript script;
    script.then("TPrintAnEnveloppe", [](QWidget *w) {
        // Two copies produce one page each.
        w->findChild<QSpinBox *>("ebxNbCopies")->setValue(2);
        print(w);
    });
    script.start();
    trigger(Cmd::FilePrintEnvelope);

    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(", ").toStdString();
    EXPECT_EQ(pages(pdf), 2); // a page a copy
    const QString printed = text(pdf);
    EXPECT_TRUE(printed.contains("Pat Owner"));
    EXPECT_TRUE(printed.contains("7 Home Rd"));
    // The current entry, the first in last-name order; last name first, without the comma.
    EXPECT_TRUE(printed.contains("Abel Zoe"));
    EXPECT_TRUE(printed.contains("Springfield"));
}

} // namespace
