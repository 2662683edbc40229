#include "app/ui/EntryEditor.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TMainWindow.h"
#include "common/EntryBuilder.h"
#include "common/ScriptedDialogs.h"
#include "core/EntryList.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr qint64 Rec = TPhoneBookEntry::RecordSize;

class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest()
    {
        settings.record.ShowSplash = 0;
        settings.record.GeneralLogFilename.setText(path("general.log"));
    }

    // Creates the window and runs its start-up with the given command line.
    TMainWindow &start(const QStringList &arguments = {"telvane"})
    {
        window = std::make_unique<TMainWindow>(settings, path("Telvane 97.cfg"));
        window->startUp(arguments);
        return *window;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    void writeBook(const QString &file, const QStringList &names)
    {
        EntryList list;
        for (const QString &name : names)
            list.append(entryWith({{FieldId::LastName, name}}));
        ASSERT_TRUE(saveBookFile(file, list, Protection{}, DateText::userFormat(), false).ok);
    }

    void trigger(const char *name)
    {
        QAction *action = window->actions().action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    QString panel(StatusPanels::Panel p) const { return window->panels().text(p); }
    QLineEdit *field(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    bool enabled(const char *name) const { return window->actions().action(QString::fromLatin1(name))->isEnabled(); }
    bool menuShown(const char *name) const
    {
        return window->actions().menu(QString::fromLatin1(name))->menuAction()->isVisible();
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, StartsWithoutABookAndOffersOnlyFileCommands)
{
    start();
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97");
    EXPECT_EQ(panel(StatusPanels::Position), "No entries");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(enabled("itmFileNew"));
    EXPECT_TRUE(enabled("itmFileOpen"));
    for (const char *name :
         {"itmFileSave", "itmFileSaveAs", "itmFileClose", "itmBookAdd", "itmBookNext", "tbSave", "tbNext"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char *menu : {"mnuView", "mnuSearch", "mnuEntry", "mnuBook"})
        EXPECT_FALSE(menuShown(menu)) << menu;
    EXPECT_TRUE(window->session().book().fileName().isEmpty());
}

TEST_F(MainWindowTest, StartUpBookFromTheArgumentOrTheSettings)
{
    writeBook(path("default.kxd"), {"Default"});
    settings.record.DefFileOpen.setText(path("default.kxd"));
    {
        start({"telvane", path("missing.kxd")});
        EXPECT_EQ(dialogs.messages, QStringList({"File \"" + path("missing.kxd") + "\" not found"}));
        EXPECT_EQ(panel(StatusPanels::Position), "No entries");
        EXPECT_EQ(window->session().book().fileName(), "Untitled.kxd");
    }
    dialogs.messages.clear();
    start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [default.kxd]");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Default");

    settings.record.DefFileOpen.setText(path("gone.kxd"));
    start();
    EXPECT_EQ(dialogs.messages.value(0), "File \"" + path("gone.kxd") + "\" not found\r\nPlease verify your options");
}

TEST_F(MainWindowTest, NewBookThenSaveAsWithTheDialog)
{
    start();
    trigger("itmFileNew");
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [Untitled]");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 1");
    EXPECT_EQ(panel(StatusPanels::Modified), "");
    EXPECT_TRUE(menuShown("mnuBook"));
    EXPECT_TRUE(enabled("tbSave"));

    // Save on an untitled book asks for a name; cancelling leaves it as it was.
    QTest::keyClicks(field("ebxKXLastName"), "Ada");
    EXPECT_EQ(panel(StatusPanels::Modified), "Modified");
    trigger("itmFileSave");
    EXPECT_EQ(dialogs.fileTitles, QStringList({"Save Phone Book as..."}));
    EXPECT_EQ(panel(StatusPanels::Modified), "Modified");

    dialogs.fileNames.push_back(path("ada.kxd"));
    trigger("itmFileSave");
    EXPECT_EQ(QFileInfo(path("ada.kxd")).size(), 2 * Rec);
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [ada.kxd]");
    EXPECT_EQ(panel(StatusPanels::Modified), "");
}

TEST_F(MainWindowTest, BookCutShortIsSavedThroughSaveAs)
{
    writeBook(path("b.kxd"), {"Young", "Adams"});
    QFile file(path("b.kxd"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(100, 'x'));
    file.close();

    start({"telvane", path("b.kxd")});
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 2");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("This file ends in the middle of an entry."))
        << dialogs.messages[0].toStdString();

    // Save must not put the shorter book over the file it came from.
    trigger("itmFileSave");
    EXPECT_EQ(dialogs.fileTitles, QStringList({"Save Phone Book as..."}));
    EXPECT_EQ(QFileInfo(path("b.kxd")).size(), 3 * Rec + 100);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(MainWindowTest, SaveQuestionGuardsOpenAndClose)
{
    writeBook(path("b.kxd"), {"Young", "Adams"});
    start();
    trigger("itmFileNew");
    QTest::keyClicks(field("ebxKXLastName"), "x");

    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    trigger("itmFileOpen");
    EXPECT_EQ(dialogs.questions, QStringList({"Phone book was modified but not saved. Save it now?"}));
    EXPECT_TRUE(dialogs.fileTitles.isEmpty()); // the open dialog never showed

    dialogs.answers.push_back(Dialogs::Answer::No);
    dialogs.fileNames.push_back(path("b.kxd"));
    trigger("itmFileOpen");
    EXPECT_EQ(dialogs.fileTitles, QStringList({"Open a phone book"}));
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [b.kxd]");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Adams");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 2");

    trigger("itmFileClose"); // not modified: no question
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(panel(StatusPanels::Position), "No entries");
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97");
    EXPECT_FALSE(menuShown("mnuBook"));
}

TEST_F(MainWindowTest, TypingWritesThroughAndResorts)
{
    writeBook(path("b.kxd"), {"Brown", "Davis", "Evans"});
    start({"telvane", path("b.kxd")});
    ASSERT_EQ(field("ebxKXLastName")->text(), "Brown");
    QLineEdit *last = field("ebxKXLastName");
    last->selectAll();
    QTest::keyClicks(last, "Zimmer");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 3 of 3");
    EXPECT_EQ(panel(StatusPanels::Modified), "Modified");
    EXPECT_EQ(window->session().book().current()->LastName.text(), "Zimmer");

    trigger("itmBookFirst");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Davis");
    trigger("itmBookNext");
    trigger("itmBookNext");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Zimmer");
    trigger("itmBookNext"); // past the end: nothing
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 3 of 3");
}

TEST_F(MainWindowTest, DeleteAsksAndKeepsTheLastEntry)
{
    writeBook(path("b.kxd"), {"Brown", "Davis"});
    start({"telvane", path("b.kxd")});
    trigger("itmBookLast");
    dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
    trigger("itmBookDelete");
    EXPECT_EQ(dialogs.questions.value(0), "Do you really want to delete this entry?");
    EXPECT_EQ(panel(StatusPanels::Position), "Entry 1 of 1");
    EXPECT_EQ(field("ebxKXLastName")->text(), "Brown");
    trigger("itmBookDelete");
    EXPECT_EQ(dialogs.messages, QStringList({"Can not delete last entry of PhoneBook"}));
    EXPECT_EQ(window->session().book().count(), 1);
}

TEST_F(MainWindowTest, SortCommandChecksBothItems)
{
    writeBook(path("b.kxd"), {"Brown", "Adams"});
    start({"telvane", path("b.kxd")});
    trigger("itmSortBy12");
    EXPECT_TRUE(window->actions().action("itmSortBy12")->isChecked());
    EXPECT_TRUE(window->actions().action("popSortBy12")->isChecked());
    EXPECT_FALSE(window->actions().action("itmSortBy1")->isChecked());
    EXPECT_EQ(settings.record.LastSortType, 12);
}

TEST_F(MainWindowTest, ExitAsksAndCancelKeepsTheWindow)
{
    start();
    trigger("itmFileNew");
    QTest::keyClicks(field("ebxKXLastName"), "x");
    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(QFileInfo::exists(path("Telvane 97.cfg")));

    dialogs.answers.push_back(Dialogs::Answer::No);
    EXPECT_TRUE(window->close());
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

TEST_F(MainWindowTest, ReopenListShowsFilesFromTheNextRebuildAndDropsMissingOnes)
{
    writeBook(path("a.kxd"), {"A"});
    settings.record.QuickOpen[0].setText(path("gone.kxd"));
    settings.record.QuickOpen[1].setText(path("a.kxd"));
    start();
    QMenu *reopen = window->actions().reopenMenu();
    ASSERT_EQ(reopen->actions().size(), 3);
    EXPECT_EQ(reopen->actions()[1]->text(), "&0 " + path("gone.kxd"));
    reopen->actions()[1]->trigger();
    EXPECT_EQ(settings.record.QuickOpen[0].text(), path("a.kxd"));
    ASSERT_EQ(reopen->actions().size(), 2);
    reopen->actions()[1]->trigger();
    EXPECT_EQ(window->windowTitle(), "Telvane Pro 97  [a.kxd]");
}
