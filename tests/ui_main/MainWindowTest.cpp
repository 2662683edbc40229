/*
 * Drives the main window end to end. Each test builds TMainWindow from a ProgramSettings record
 * inside a temporary directory and runs startUp with a command line. It then works the window
 * through its actions, keys and edit boxes, and checks status panels, caption, files on disk and
 * the dialog traffic. The ScriptedDialogs member is loaded with answers and file names before a
 * command, and afterwards holds the messages, questions and file-dialog titles the window
 * produced. start replaces any earlier window, so one test can restart from the same settings,
 * which the window itself updates as it runs. Book files are written with saveBookFile, and their
 * sizes are checked in multiples of one record.
 */
#include "app/ui/EntryEditor.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TMainWindow.h"
#include "common/EntryBuilder.h"
#include "common/PaintRecorder.h"
#include "common/ScriptedDialogs.h"
#include "common/TypeText.h"
#include "core/EntryList.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sizes below show one record more than the entry count: a one-entry book is 2 * Rec bytes, a
// two-entry book 3 * Rec.
constexpr qint64 Rec = TPhoneBookEntry::RecordSize;

class MainWindowTest : public ::testing::Test
{
protected:
    // No splash, so startUp shows no timed dialog; the log goes into the temporary directory.
    MainWindowTest()
    {
        settings.record.ShowSplash = 0;
        settings.record.GeneralLogFilename.setText(path("general.log"));
    }

    // Creates the window and runs its start-up with the given command line.
    TMainWindow &start(const QStringList &arguments = {"telvane"})
    {
        // The configuration path lies in the temporary directory, so closing the window writes its
        // settings there and never elsewhere.
        window = std::make_unique<TMainWindow>(settings, path("Telvane 97.cfg"));
        window->startUp(arguments);
        return *window;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Each name becomes an entry holding only a last name; an empty list gives a book with no
    // entries. An ASSERT failure here returns only from this helper, not from the test.
    void writeBook(const QString &file, const QStringList &names)
    {
        EntryList list;
        for (const QString &name : names)
            list.append(entryWith({{FieldId::LastName, name}}));
        ASSERT_TRUE(saveBookFile(file, list, Protection{}, DateText::userFormat(), false).ok);
    }

    // A disabled QAction ignores trigger, so the assertion makes a disabled command fail loudly
    // instead of silently doing nothing.
    void trigger(const CommandId &id)
    {
        QAction *action = window->actions().action(id);
        ASSERT_TRUE(action->isEnabled()) << id.name;
        action->trigger();
    }

    QString panel(StatusPanels::Panel p) const { return window->panels().text(p); }
    QLineEdit *field(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    bool enabled(const CommandId &id) const { return window->actions().action(id)->isEnabled(); }
    // A menu counts as shown when its menu action is visible.
    bool menuShown(const MenuId &id) const { return window->actions().menu(id)->menuAction()->isVisible(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, StartsWithoutABookAndOffersOnlyFileCommands)
{
    // Without a book only New and Open are usable, and the book-related menus are hidden.
    start();
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97");
    EXPECT_EQ(panel(StatusPanels::Position), "No entries");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(enabled(Cmd::FileNew));
    EXPECT_TRUE(enabled(Cmd::FileOpen));
    for (const CommandId *id : {&Cmd::FileSave, &Cmd::FileSaveAs, &Cmd::FileClose, &Cmd::BookAdd, &Cmd::BookNext,
                                &Cmd::ToolSave, &Cmd::ToolNext})
        EXPECT_FALSE(enabled(*id)) << id->name;
    for (const MenuId *menu : {&Menus::View, &Menus::Search, &Menus::Entry, &Menus::Book})
        EXPECT_FALSE(menuShown(*menu)) << menu->name;
    EXPECT_TRUE(window->session().book().fileName().isEmpty());
}

TEST_F(MainWindowTest, StartUpBookFromTheArgumentOrTheSettings)
{
    writeBook(path("default.kxd"), {"Default"});
    settings.record.DefFileOpen.setText(path("default.kxd"));
    {
        // A missing file named on the command line is reported and is not replaced by the default
        // book, even though that one exists.
        start({"telvane", path("missing.kxd")});
        EXPECT_EQ(dialogs.messages, QStringList({"File \"" + path("missing.kxd") + "\" not found"}));
        EXPECT_EQ(panel(StatusPanels::Position), "No entries");
        EXPECT_EQ(window->session().book().fileName(), "Untitled.kxd");
    }
    dialogs.messages.clear();
    // With no argument the default book from the settings is opened without any message.
    start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [default.kxd]");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Default");

    settings.record.DefFileOpen.setText(path("gone.kxd"));
    // A default book that no longer exists gets a longer message, pointing at the options.
    start();
    EXPECT_EQ(dialogs.messages.value(0), "File \"" + path("gone.kxd") + "\" not found\r\nPlease verify your options");
}

TEST_F(MainWindowTest, NewBookThenSaveAsWithTheDialog)
{
    start();
    trigger(Cmd::FileNew);
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [Untitled]");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 1");
    EXPECT_EQ(panel(StatusPanels::Modified), "");
    EXPECT_TRUE(menuShown(Menus::Book));
    EXPECT_TRUE(enabled(Cmd::ToolSave));

    // Save on an untitled book asks for a name; cancelling leaves it as it was.
    QTest::keyClicks(field("ebxKXLastName"), "Ada");
    EXPECT_EQ(panel(StatusPanels::Modified), "Modified");
    // No file name is queued, so the save dialog yields nothing and the book stays modified.
    trigger(Cmd::FileSave);
    EXPECT_EQ(dialogs.fileTitles, QStringList({"Save Phone Book as..."}));
    EXPECT_EQ(panel(StatusPanels::Modified), "Modified");

    dialogs.fileNames.push_back(path("ada.kxd"));
    trigger(Cmd::FileSave);
    // One entry plus the leading record: 2 * Rec bytes.
    EXPECT_EQ(QFileInfo(path("ada.kxd")).size(), 2 * Rec);
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [ada.kxd]");
    EXPECT_EQ(panel(StatusPanels::Modified), "");
}

TEST_F(MainWindowTest, BookCutShortIsSavedThroughSaveAs)
{
    writeBook(path("b.kxd"), {"Young", "Adams"});
    QFile file(path("b.kxd"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    // 100 stray bytes after three records leave the file ending inside a record.
    file.write(QByteArray(100, 'x'));
    file.close();

    start({"telvane", path("b.kxd")});
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 2");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("This file ends in the middle of an entry."))
        << dialogs.messages[0].toStdString();

    // Save must not put the shorter book over the file it came from.
    trigger(Cmd::FileSave);
    EXPECT_EQ(dialogs.fileTitles, QStringList({"Save Phone Book as..."}));
    // No name was queued for Save As, so nothing was written and the file keeps its 3 * Rec + 100
    // bytes.
    EXPECT_EQ(QFileInfo(path("b.kxd")).size(), 3 * Rec + 100);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(MainWindowTest, SaveQuestionGuardsOpenAndClose)
{
    writeBook(path("b.kxd"), {"Young", "Adams"});
    start();
    trigger(Cmd::FileNew);
    QTest::keyClicks(field("ebxKXLastName"), "x");

    // Cancel on the save question must stop the open before its file dialog.
    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    trigger(Cmd::FileOpen);
    EXPECT_EQ(dialogs.questions, QStringList({"Phone book was modified but not saved. Save it now?"}));
    EXPECT_TRUE(dialogs.fileTitles.isEmpty()); // the open dialog never showed

    // No discards the edits and goes on to the open dialog.
    dialogs.answers.push_back(Dialogs::Answer::No);
    dialogs.fileNames.push_back(path("b.kxd"));
    trigger(Cmd::FileOpen);
    EXPECT_EQ(dialogs.fileTitles, QStringList({"Open a phone book"}));
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [b.kxd]");
    // Entries are shown sorted, so Adams comes before Young.
    EXPECT_EQ(field("ebxKXLastName")->text(), "Adams");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 2");

    trigger(Cmd::FileClose); // not modified: no question
    // The count stays at the two earlier questions.
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(panel(StatusPanels::Position), "No entries");
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97");
    EXPECT_FALSE(menuShown(Menus::Book));
}

TEST_F(MainWindowTest, TypingWritesThroughAndResorts)
{
    writeBook(path("b.kxd"), {"Brown", "Davis", "Evans"});
    start({"telvane", path("b.kxd")});
    ASSERT_EQ(field("ebxKXLastName")->text(), "Brown");
    QLineEdit *last = field("ebxKXLastName");
    last->selectAll();
    // Renaming the first entry re-sorts it: the order becomes Davis, Evans, Zimmer, and the edited
    // entry stays current at position 3.
    QTest::keyClicks(last, "Zimmer");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 3 of 3");
    EXPECT_EQ(panel(StatusPanels::Modified), "Modified");
    EXPECT_EQ(window->session().book().current()->LastName.text(), "Zimmer");

    trigger(Cmd::BookFirst);
    EXPECT_EQ(field("ebxKXLastName")->text(), "Davis");
    trigger(Cmd::BookNext);
    trigger(Cmd::BookNext);
    EXPECT_EQ(field("ebxKXLastName")->text(), "Zimmer");
    trigger(Cmd::BookNext); // past the end: nothing
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 3 of 3");
}

TEST_F(MainWindowTest, DeleteAsksAndKeepsTheLastEntry)
{
    writeBook(path("b.kxd"), {"Brown", "Davis"});
    start({"telvane", path("b.kxd")});
    trigger(Cmd::BookLast);
    // Two Yes answers are queued in case the second delete asks as well.
    dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
    trigger(Cmd::BookDelete);
    EXPECT_EQ(dialogs.questions.value(0), "Do you really want to delete this entry?");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 1");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Brown");
    // The only remaining entry cannot be deleted; a message is shown and the count stays 1.
    trigger(Cmd::BookDelete);
    EXPECT_EQ(dialogs.messages, QStringList({"Can not delete last entry of PhoneBook"}));
    EXPECT_EQ(window->session().book().count(), 1);
}

TEST_F(MainWindowTest, SortCommandChecksBothItems)
{
    writeBook(path("b.kxd"), {"Brown", "Adams"});
    start({"telvane", path("b.kxd")});
    // sortItems returns every action for one sort type; triggering one must check all of them and
    // uncheck the items of other types.
    window->actions().sortItems(12).front()->trigger();
    for (QAction *item : window->actions().sortItems(12))
        EXPECT_TRUE(item->isChecked()) << item->objectName().toStdString();
    for (QAction *item : window->actions().sortItems(1))
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    EXPECT_EQ(settings.record.LastSortType, 12);
}

TEST_F(MainWindowTest, ExitAsksAndCancelKeepsTheWindow)
{
    start();
    trigger(Cmd::FileNew);
    QTest::keyClicks(field("ebxKXLastName"), "x");
    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    // Cancel keeps the window open and writes no configuration file.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(QFileInfo::exists(path("Telvane 97.cfg")));

    dialogs.answers.push_back(Dialogs::Answer::No);
    EXPECT_TRUE(window->close());
    // Answering No lets the close finish and writes the configuration file, 6456 bytes long.
    EXPECT_EQ(QFileInfo(path("Telvane 97.cfg")).size(), 6456);
}

TEST_F(MainWindowTest, StartPositionIsClampedToTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize size(800, 600);
    settings.record.WinSavePos = 1;
    const struct
    {
        int left, top;
        QPoint expected;
    } cases[] = {
        {-50, -50, {1, 1}},
        {500, 100, {1024 - 800 - 3, 100}},
        {100, 300, {100, 768 - 600 - 3}},
    };
    for (const auto &c : cases) {
        settings.record.WinLeft = c.left;
        settings.record.WinTop = c.top;
        EXPECT_EQ(TMainWindow::startPosition(settings, size, screen), c.expected);
    }
    settings.record.WinSavePos = 0;
    // Without a saved position the window is centred: ((1024 - 800) / 2, (768 - 600) / 2) = (112,
    // 84).
    EXPECT_EQ(TMainWindow::startPosition(settings, size, screen), QPoint(112, 84));
}

TEST_F(MainWindowTest, SettingsColoursReachTheEditor)
{
    writeBook(path("b.kxd"), {"Brown"});
    start({"telvane", path("b.kxd")});
    // The default edit box colour is blue, the label colour black.
    EXPECT_EQ(field("ebxKXLastName")->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(window->findChild<QWidget *>("lblKXLastName")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(MainWindowTest, ReopenItemForAFileThatIsGoneDropsIt)
{
    writeBook(path("a.kxd"), {"A"});
    settings.record.QuickOpen[0].setText(path("gone.kxd"));
    settings.record.QuickOpen[1].setText(path("a.kxd"));
    start();
    QMenu *reopen = window->actions().reopenMenu();
    // The first action is not a file item; the two file items follow it.
    ASSERT_EQ(reopen->actions().size(), 3);
    EXPECT_EQ(reopen->actions()[1]->text(), "&0 " + path("gone.kxd"));
    // Choosing the missing file drops it from the list, moving the remaining file up to slot 0.
    reopen->actions()[1]->trigger();
    EXPECT_EQ(settings.record.QuickOpen[0].text(), path("a.kxd"));
    ASSERT_EQ(reopen->actions().size(), 2);
    reopen->actions()[1]->trigger();
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [a.kxd]");
}

namespace {

// What a command visibly changed: position, name shown, view in front, caption, last file
// dialog, whether a save wrote the book's preference file.
QString windowState(TMainWindow &window, const ScriptedDialogs &dialogs, const QString &preferences)
{
    // Fields are joined with " | "; with no file dialog shown, QList::value on index -1 gives an
    // empty title, and the last field is "kxi" only if the book's preference file exists.
    return QStringList(
               {window.panels().text(StatusPanels::Position), window.findChild<QLineEdit *>("ebxKXLastName")->text(),
                QString::number(window.editor()->currentView()), window.windowTitle(),
                dialogs.fileTitles.value(dialogs.fileTitles.size() - 1), QFileInfo::exists(preferences) ? "kxi" : ""})
        .join(" | ");
}

} // namespace

TEST_F(MainWindowTest, MainCommandsRunByTheirKeysAsByTheirActions)
{
    writeBook(path("b.kxd"), {"Adams", "Brown", "Clark"});
    // The state every case starts from: the second of three entries, first view, no file dialog,
    // no preference file.
    const QString at2 = "Entry 2 of 3 | Brown | 0 | Telvane Pro 97  [b.kxd] |  | ";
    const struct
    {
        const CommandId &id;
        QKeyCombination key;
        QString after; // starting from the second entry
    } cases[] = {
        {Cmd::BookNext, Qt::Key_PageDown, "Entry 3 of 3 | Clark | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookPrevious, Qt::Key_PageUp, "Entry 1 of 3 | Adams | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookFirst, Qt::CTRL | Qt::Key_Home, "Entry 1 of 3 | Adams | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookLast, Qt::CTRL | Qt::Key_End, "Entry 3 of 3 | Clark | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookNextTab, Qt::CTRL | Qt::Key_PageDown, "Entry 3 of 3 | Clark | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookPreviousTab, Qt::CTRL | Qt::Key_PageUp, "Entry 1 of 3 | Adams | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookAdd, Qt::CTRL | Qt::Key_A, "Entry 1 of 4 |  | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookDuplicate, Qt::CTRL | Qt::Key_U, "Entry 4 of 4 | Copy of Brown | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::BookDelete, Qt::CTRL | Qt::Key_D, "Entry 2 of 2 | Clark | 0 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::ViewSupplementary, Qt::CTRL | Qt::SHIFT | Qt::Key_2,
         "Entry 2 of 3 | Brown | 1 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::ViewBusiness, Qt::CTRL | Qt::SHIFT | Qt::Key_3,
         "Entry 2 of 3 | Brown | 2 | Telvane Pro 97  [b.kxd] |  | "},
        {Cmd::FileSave, Qt::CTRL | Qt::Key_S, at2 + "kxi"},
        {Cmd::FileOpen, Qt::CTRL | Qt::Key_O,
         "Entry 2 of 3 | Brown | 0 | Telvane Pro 97  [b.kxd] | Open a phone book | "},
        {Cmd::FileNew, Qt::CTRL | Qt::Key_N, "Entry 1 of 1 |  | 0 | Telvane Pro 97  [Untitled] |  | "},
    };
    // Every case runs twice, once by its key and once by its action, and each run must end in the
    // same state.
    for (const bool byKey : {true, false}) {
        for (const auto &c : cases) {
            // Removing the preference file and clearing the titles makes each run start from the
            // same baseline.
            QFile::remove(path("b.kxi"));
            dialogs.fileTitles.clear();
            // Only the delete case asks a question; the queue is reset for every run anyway.
            dialogs.answers = {Dialogs::Answer::Yes}; // the delete question
            start({"telvane", path("b.kxd")});
            window->activateWindow();
            // Shortcuts reach the window only while it is the active window, so the key runs wait
            // for activation.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            ASSERT_TRUE(window->showEntry(2));
            ASSERT_EQ(windowState(*window, dialogs, path("b.kxi")), at2);
            if (byKey)
                QTest::keyClick(window.get(), c.key.key(), c.key.keyboardModifiers());
            else
                trigger(c.id);
            EXPECT_EQ(windowState(*window, dialogs, path("b.kxi")), c.after) << c.id.name << (byKey ? " by key" : "");
            // Destroying the window before the next start means no two windows exist at once.
            window.reset();
        }
    }
}

// A command's key that reaches an edit box (the window was not the active one, as after a
// dialog closed without handing the focus back) does nothing, rather than the box's own use of
// it: on X11 Ctrl+U would empty the line and Ctrl+D delete the next character.
TEST_F(MainWindowTest, CommandKeysThatReachAnEditBoxLeaveTheFieldAlone)
{
    writeBook(path("b.kxd"), {"Adams", "Brown", "Clark"});
    start({"telvane", path("b.kxd")});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *last = field("ebxKXLastName");
    last->setFocus();
    last->setCursorPosition(0);
    // The edit box keeps focus but its window loses activation.
    QWidget other; // takes the activation, so the window's shortcuts are not tried
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Ctrl+A would select the text on every platform; the others edit on X11.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_U, Qt::CTRL | Qt::Key_D, Qt::CTRL | Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(last, &press);
        EXPECT_EQ(last->text(), "Adams") << QKeySequence(key).toString().toStdString();
        EXPECT_FALSE(last->hasSelectedText()) << QKeySequence(key).toString().toStdString();
    }
    // The position is unchanged, so none of the commands ran either.
    EXPECT_EQ(window->panels().text(StatusPanels::Position), "Entry 1 of 3");
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // The letter event carries its text, and the cursor at 0 puts it in front.
    QApplication::sendEvent(last, &letter);
    EXPECT_EQ(last->text(), "xAdams"); // other keys still type
}

TEST_F(MainWindowTest, ReopenItemsOpenTheFileTheyShow)
{
    writeBook(path("a.kxd"), {"A"});
    writeBook(path("b.kxd"), {"B"});
    settings.record.QuickOpen[0].setText(path("a.kxd"));
    settings.record.QuickOpen[1].setText(path("b.kxd"));
    start();
    // Each open reorders the list; whichever item is chosen, it opens the file it names.
    for (const char *name : {"b.kxd", "a.kxd", "a.kxd", "b.kxd"}) {
        QAction *chosen = nullptr;
        for (QAction *item : window->actions().reopenMenu()->actions()) {
            if (item->text().endsWith(path(name)))
                chosen = item;
        }
        ASSERT_NE(chosen, nullptr) << name;
        chosen->trigger();
        EXPECT_EQ(window->windowTitle(), QString("Telvane Pro 97  [") + name + "]");
        // After an open, the first file item shows the opened path with the prefix "&0 ".
        EXPECT_EQ(window->actions().reopenMenu()->actions().value(1)->text(), "&0 " + path(name));
    }
}

// Yes to the save question, then a save that did not happen, must not lose the edits.
TEST_F(MainWindowTest, CommandStopsWhenTheSaveItsQuestionAskedForDidNotHappen)
{
    writeBook(path("other.kxd"), {"Other"});
    const struct
    {
        const char *what;
        std::function<void(TMainWindow &)> run;
    } commands[] = {
        {"new", [](TMainWindow &w) { w.actions().action(Cmd::FileNew)->trigger(); }},
        {"open", [](TMainWindow &w) { w.actions().action(Cmd::FileOpen)->trigger(); }},
        {"re-open",
         [](TMainWindow &w) {
             // The lambda returns void through item->trigger(), leaving the loop at the first
             // matching item.
             for (QAction *item : w.actions().reopenMenu()->actions()) {
                 if (item->text().endsWith("other.kxd"))
                     return item->trigger();
             }
         }},
        {"close", [](TMainWindow &w) { w.actions().action(Cmd::FileClose)->trigger(); }},
        {"merge", [](TMainWindow &w) { w.actions().action(Cmd::FileMerge)->trigger(); }},
        {"exit", [](TMainWindow &w) { w.close(); }},
    };
    // Two ways a save does not happen. A new untitled book gets no file name from Save As. An
    // opened book whose folder was removed fails to write, shows one message and opens no Save As
    // dialog.
    for (const bool saveFails : {false, true}) {
        for (const auto &c : commands) {
            SCOPED_TRACE(std::string(c.what) + (saveFails ? ", save fails" : ", save as cancelled"));
            QDir(path("sub")).removeRecursively();
            QDir().mkpath(path("sub"));
            // All slots are cleared so that other.kxd, put into slot 0, is the only re-open item.
            for (auto &slot : settings.record.QuickOpen)
                slot.setText(QString());
            settings.record.QuickOpen[0].setText(path("other.kxd"));
            start();
            if (saveFails) {
                writeBook(path("sub/b.kxd"), {"Brown"});
                window->fileCommands().openPath(path("sub/b.kxd"));
                QDir(path("sub")).removeRecursively(); // nothing can be written there any more
            } else {
                trigger(Cmd::FileNew);
            }
            // setText goes through the editor's normal path, so the book is marked modified as
            // well.
            field("ebxKXLastName")->setText("Edited");
            dialogs.questions.clear();
            dialogs.messages.clear();
            dialogs.fileTitles.clear();
            // Yes to the save question; the save then does not happen, so the command must stop.
            dialogs.answers = {Dialogs::Answer::Yes};
            c.run(*window);
            EXPECT_EQ(dialogs.questions, QStringList({"Phone book was modified but not saved. Save it now?"}));
            EXPECT_EQ(dialogs.fileTitles, saveFails ? QStringList() : QStringList({"Save Phone Book as..."}));
            EXPECT_EQ(dialogs.messages.size(), saveFails ? 1 : 0); // the failed save said so
            EXPECT_EQ(field("ebxKXLastName")->text(), "Edited");
            EXPECT_EQ(panel(StatusPanels::Modified), "Modified");
            // The exit case must leave the window open as well.
            EXPECT_TRUE(window->isVisible());
            // Each command and failure mode starts from a new window and a fresh "sub" folder.
            window.reset();
        }
    }
}

TEST_F(MainWindowTest, SortShowsTheHourglassAndItsNoticeWhileItRuns)
{
    writeBook(path("b.kxd"), {"Brown", "Adams"});
    start({"telvane", path("b.kxd")});
    auto *hint = window->findChild<QLabel *>("pnlStatus2");
    ASSERT_NE(hint, nullptr);
    window->panels().setText(StatusPanels::Hint, "Sort entries by First name");
    PaintRecorder recorder;
    // The notice is seen only while painting: after the sort the hint shows its earlier text again
    // and no override cursor is left.
    hint->installEventFilter(&recorder);
    window->actions().sortItems(12).front()->trigger();
    EXPECT_TRUE(recorder.seen.contains("Sorting records ... (hourglass)")) << recorder.seen.join(", ").toStdString();
    EXPECT_EQ(hint->text(), "Sort entries by First name");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, UpdateSaysWhenNoUpdaterIsInstalled)
{
    start();
    trigger(Cmd::ToolsUpdate);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("No updater is installed.")) << dialogs.messages[0].toStdString();
}

namespace {

// Works the options dialog the command is about to show, then presses one of its buttons.
void whenDialogShows(const std::function<void(QWidget *dialog)> &work)
{
    // Queued before the command runs, the call fires inside the dialog's modal loop, when the
    // dialog is the active modal widget. An ASSERT failure returns only from this lambda.
    QTimer::singleShot(0, [work] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        work(dialog);
    });
}

} // namespace

TEST_F(MainWindowTest, OptionsDialogsKeepTheirChangesOnOkOnly)
{
    writeBook(path("b.kxd"), {"Brown"});
    for (const char *button : {"btnCancel", "btnOk"}) {
        SCOPED_TRACE(button);
        // Both files are removed so that their existence afterwards shows whether this button
        // saved anything.
        QFile::remove(path("Telvane 97.cfg"));
        QFile::remove(path("b.kxi"));
        settings.record.GotoPersTab = 0;
        start({"telvane", path("b.kxd")});
        const bool ok = QByteArray(button) == "btnOk";

        whenDialogShows([button](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), "PrefForm");
            dialog->findChild<QCheckBox *>("cbGotoPersTab")->setChecked(true);
            QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        });
        trigger(Cmd::ToolsOptions);
        // Cancel leaves the setting untouched and writes no configuration file; Ok stores the
        // setting and writes the file at once.
        EXPECT_EQ(settings.record.GotoPersTab, ok ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(path("Telvane 97.cfg")), ok);

        const QString titleBefore = window->session().bookPreferences().PhoneBookTitle.text();
        whenDialogShows([button](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), "KXDPrefForm");
            dialog->findChild<QLineEdit *>("ebxPhoneBookTitle")->setText("Family");
            QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
        });
        // The same holds for the book options and the book's preference file.
        trigger(Cmd::BookOptions);
        EXPECT_EQ(window->session().bookPreferences().PhoneBookTitle.text(), ok ? "Family" : titleBefore);
        EXPECT_EQ(QFileInfo::exists(path("b.kxi")), ok);
        window.reset();
    }
}

TEST_F(MainWindowTest, MergeThroughTheWindowOpensTheJoinedBook)
{
    writeBook(path("a.kxd"), {"Clark", "Adams", "Evans"});
    writeBook(path("b.kxd"), {"Brown", "Dunn"});
    start();
    // The three names answer the two source choosers and the destination chooser, in that order.
    dialogs.fileNames = {path("a.kxd"), path("b.kxd"), path("ab.kxd")};
    trigger(Cmd::FileMerge);
    EXPECT_EQ(dialogs.fileTitles,
              QStringList({"Select File 1 out of 2 for merge...", "Select File 2 out of 2 for merge...",
                           "Select destination file for merge..."}));
    // Three entries plus two merge to five, which with the leading record makes 6 * Rec bytes;
    // entries are sorted, so Adams is shown first.
    EXPECT_EQ(QFileInfo(path("ab.kxd")).size(), 6 * Rec);
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [ab.kxd]");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 5");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Adams");
    EXPECT_TRUE(menuShown(Menus::Book));

    // Cancelling any of the three choosers changes nothing.
    for (int chosen = 0; chosen < 3; ++chosen) {
        dialogs.fileTitles.clear();
        dialogs.fileNames.clear();
        // Before the chooser at index chosen, that many names are queued, so that chooser gets
        // nothing and cancels. With chosen 2, for example, two names are queued and the
        // destination chooser cancels.
        for (int i = 0; i < chosen; ++i)
            dialogs.fileNames.push_back(path(i == 0 ? "b.kxd" : "a.kxd"));
        trigger(Cmd::FileMerge);
        // The dialog count shows the merge stopped at the first chooser that got no name.
        EXPECT_EQ(dialogs.fileTitles.size(), chosen + 1);
        EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [ab.kxd]");
        EXPECT_EQ(QFileInfo(path("ab.kxd")).size(), 6 * Rec);
    }
}

TEST_F(MainWindowTest, QuittingAfterAHeaderOnlyBookLeavesItsPreferencesAlone)
{
    writeBook(path("mine.kxd"), {"Mine"});
    writeBook(path("empty.kxd"), {});
    TBookPreferences theirs = TBookPreferences::defaults(QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
    theirs.PhoneBookTitle.setText(u"Their title");
    // The book with no entries gets a preference file of its own, whose bytes are kept to compare
    // after quitting.
    ASSERT_TRUE(BookPreferencesFile::writeFile(path("empty.kxi"), theirs, QDateTime(QDate(2020, 1, 1), QTime())).ok());
    QFile kxi(path("empty.kxi"));
    ASSERT_TRUE(kxi.open(QIODevice::ReadOnly));
    const QByteArray before = kxi.readAll();
    kxi.close();

    start({"telvane", path("mine.kxd")});
    dialogs.fileNames.push_back(path("empty.kxd"));
    trigger(Cmd::FileOpen);
    EXPECT_EQ(panel(StatusPanels::Position), "No entries");
    EXPECT_TRUE(window->close());

    ASSERT_TRUE(kxi.open(QIODevice::ReadOnly));
    // Quitting while a book with no entries is open must not rewrite that book's preference file,
    // but the program's configuration is still saved.
    EXPECT_EQ(kxi.readAll(), before);
    EXPECT_TRUE(QFileInfo::exists(path("Telvane 97.cfg")));
}

TEST_F(MainWindowTest, ABookInAFolderWithANonLatinNameComesBackFromTheReopenList)
{
    // A folder whose name uses Cyrillic letters checks that the path survives the configuration
    // file and the reopen list.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(u"Книги")));
    const QString book = path(QStringLiteral(u"Книги/семья.kxd"));
    writeBook(book, {"Ivanov"});
    start({"telvane", book});
    EXPECT_EQ(window->windowTitle(), QStringLiteral(u"Telvane Pro 97  [семья.kxd]"));

    // What the book cannot store is refused, and the status bar says why.
    typeChars(field("ebxKXLastName"), QStringLiteral(u"Ж"));
    EXPECT_EQ(field("ebxKXLastName")->text(), "Ivanov");
    // The rejected character leaves the field unchanged, and the hint panel explains why.
    EXPECT_EQ(panel(StatusPanels::Hint), "This character cannot be stored in a phone book.");
    EXPECT_TRUE(window->close());

    ProgramSettings stored;
    // The settings saved on close are read back into a fresh record, so the reopen list comes from
    // the written file and not from memory.
    ASSERT_TRUE(ConfigFile::readFile(path("Telvane 97.cfg"), stored).ok());
    settings.record = stored.record;
    start();
    QMenu *reopen = window->actions().reopenMenu();
    ASSERT_EQ(reopen->actions().size(), 2);
    // The single file item must open the book with its name and contents intact.
    reopen->actions()[1]->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral(u"Telvane Pro 97  [семья.kxd]"));
    EXPECT_EQ(field("ebxKXLastName")->text(), "Ivanov");
}
