/*
 * Tests the main window's undo and redo over a three-entry book. Each editing command must be
 * undone and redone back to the same visible state, typing must group into one step per visit to a
 * field, the modified panel must follow the saved state, and New, Open and Close must clear the
 * history. The fixture saves and opens a fresh book for each run. seen() joins the visible parts
 * of the window into one string, so two states compare as a whole.
 */
#include "app/ui/EntryEditor.h"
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
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class UndoWindowTest : public ::testing::Test
{
public:
    UndoWindowTest()
    {
        settings.record.ShowSplash = 0;
        // Points the general log into the temporary directory, so runs write no log anywhere else.
        settings.record.GeneralLogFilename.setText(dir.filePath("general.log"));
    }

    // A saved book of Adams (Paris), Brown (Oslo), Clark (Berlin), opened on Brown.
    void openBook()
    {
        EntryList list;
        for (const auto &[last, town] : {std::pair{"Adams", "Paris"}, std::pair{"Brown", "Oslo"},
                                         std::pair{"Clark", "Berlin"}})
            list.append(entryWith({{FieldId::LastName, last}, {FieldId::Town, town}}));
        ASSERT_TRUE(saveBookFile(path(), list, Protection{}, DateText::userFormat(), false).ok);
        // Replaces any earlier window; the loops also reset the window themselves between runs.
        window = std::make_unique<TMainWindow>(settings, dir.filePath("Telvane 97.cfg"));
        window->startUp({"telvane", path()});
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->showEntry(2));
    }

    QString path() const { return dir.filePath("b.kxd"); }
    QLineEdit *field(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QAction *action(const CommandId &id) const { return window->actions().action(id); }
    void trigger(const CommandId &id)
    {
        ASSERT_TRUE(action(id)->isEnabled()) << id.name;
        action(id)->trigger();
    }
    QString modified() const { return window->panels().text(StatusPanels::Modified); }

    // What a person sees: the position, the entries in their order, the fields shown, the
    // letter tab and the modified panel.
    QString seen() const
    {
        const EntryList &book = window->session().book();
        QStringList names;
        // Positions run from 1 to indexSize inclusive.
        for (int p = 1; p <= book.indexSize(); ++p)
            names << book.at(p)->LastName.text() + "/" + book.at(p)->Town.text();
        const auto *tabs = window->findChild<QTabBar *>(QStringLiteral("tabLetters"));
        // If any part differs the whole string differs, so one comparison covers position, order,
        // fields, letter tab and modified panel; the tab part is empty when there is no bar or no
        // current tab.
        return QStringList{window->panels().text(StatusPanels::Position), names.join(QLatin1Char(',')),
                           field("ebxKXLastName")->text(), field("ebxKXTown")->text(),
                           tabs && tabs->currentIndex() >= 0 ? tabs->tabText(tabs->currentIndex()) : QString(),
                           modified()}
            .join(" | ");
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
};

} // namespace

// For each command: undo starts disabled, the command changes what is seen, undo restores exactly
// the earlier view and disables undo again, and redo brings back the changed view and disables
// redo.
TEST_F(UndoWindowTest, EachCommandIsUndoneAndRedone)
{
    struct Case
    {
        const char *name;
        std::function<void(UndoWindowTest &)> run;
    };
    const Case cases[] = {
        {"typing", [](UndoWindowTest &t) { QTest::keyClicks(t.field("ebxKXLastName"), "Zed"); }},
        {"add", [](UndoWindowTest &t) { t.trigger(Cmd::BookAdd); }},
        {"duplicate", [](UndoWindowTest &t) { t.trigger(Cmd::BookDuplicate); }},
        {"delete",
         [](UndoWindowTest &t) {
             // Answers the delete confirmation with Yes.
             t.dialogs.answers = {Dialogs::Answer::Yes};
             t.trigger(Cmd::BookDelete);
         }},
        {"sort by town", [](UndoWindowTest &t) { t.window->ToolsSortBy(2); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openBook();
        EXPECT_FALSE(action(Cmd::EditUndo)->isEnabled());
        const QString before = seen();
        c.run(*this);
        const QString after = seen();
        ASSERT_NE(after, before);
        trigger(Cmd::EditUndo);
        EXPECT_EQ(seen(), before);
        EXPECT_FALSE(action(Cmd::EditUndo)->isEnabled());
        trigger(Cmd::EditRedo);
        EXPECT_EQ(seen(), after);
        EXPECT_FALSE(action(Cmd::EditRedo)->isEnabled());
        // Destroys the window, so the next openBook starts with a new history.
        window.reset();
    }
}

// "X" and "Y" typed in one visit form a single step, the town's "2" is a second step, and "Z"
// after coming back is a third.
TEST_F(UndoWindowTest, TypingIsOneStepPerVisitOfAField)
{
    openBook();
    QLineEdit *last = field("ebxKXLastName");
    QLineEdit *town = field("ebxKXTown");
    last->setFocus();
    QTest::keyClicks(last, "X");
    QTest::keyClicks(last, "Y");
    town->setFocus(); // leaving the field ends the visit
    QTest::keyClicks(town, "2");
    last->setFocus();
    QTest::keyClicks(last, "Z");
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Typing");

    // Ctrl+Z in the field undoes the book's step, not only the box's own text.
    QTest::keyClick(last, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(last->text(), "BrownXY");
    // The next step undone is the town's "2"; the last name keeps "XY".
    trigger(Cmd::EditUndo);
    EXPECT_EQ(town->text(), "Oslo");
    EXPECT_EQ(last->text(), "BrownXY");
    trigger(Cmd::EditUndo);
    EXPECT_EQ(last->text(), "Brown");
    // Back to the saved text, so the modified panel clears.
    EXPECT_EQ(modified(), "");
    EXPECT_FALSE(action(Cmd::EditUndo)->isEnabled());

    // The entry's letter prints again after a redo (or an undo), as after typing.
    auto &letters = window->session().bookPreferences().ModifiedLetters[2];
    letters.clear();
    // Ctrl+Y in the field redoes the "XY" step.
    QTest::keyClick(last, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(last->text(), "BrownXY");
    EXPECT_EQ(letters.text(), "B");
}

TEST_F(UndoWindowTest, TheModifiedFlagFollowsTheSavedState)
{
    openBook();
    QLineEdit *last = field("ebxKXLastName");
    QTest::keyClicks(last, "1");
    EXPECT_EQ(modified(), "Modified");
    trigger(Cmd::EditUndo);
    EXPECT_EQ(modified(), "") << "edit, undo: clean";

    QTest::keyClicks(last, "2");
    trigger(Cmd::FileSave);
    EXPECT_EQ(modified(), "");
    QTest::keyClicks(field("ebxKXTown"), "3");
    trigger(Cmd::EditUndo);
    // Clean because the state matches what was saved: last name "Brown2", town "Oslo".
    EXPECT_EQ(modified(), "") << "save, edit, undo: clean";
    trigger(Cmd::EditUndo);
    EXPECT_EQ(last->text(), "Brown");
    // "Brown" differs from the saved "Brown2", so undoing past the save marks the book modified.
    EXPECT_EQ(modified(), "Modified") << "undo past the save: modified";
    trigger(Cmd::EditRedo);
    EXPECT_EQ(modified(), "");
}

// Each command, run after an unsaved add, must leave no undo or redo and a clean modified panel.
TEST_F(UndoWindowTest, NewOpenAndCloseForgetTheHistory)
{
    const std::function<void(UndoWindowTest &)> commands[] = {
        [](UndoWindowTest &t) { t.trigger(Cmd::FileNew); },
        [](UndoWindowTest &t) {
            t.dialogs.fileNames.push_back(t.path());
            t.trigger(Cmd::FileOpen);
        },
        [](UndoWindowTest &t) {
            // Closes and then reopens the same file.
            t.trigger(Cmd::FileClose);
            t.dialogs.fileNames.push_back(t.path());
            t.trigger(Cmd::FileOpen);
        },
    };
    for (const auto &command : commands) {
        openBook();
        trigger(Cmd::BookAdd);
        // The add leaves the book modified, so the command asks whether to save; this scripts the
        // answer No.
        dialogs.answers = {Dialogs::Answer::No}; // do not save
        command(*this);
        EXPECT_FALSE(action(Cmd::EditUndo)->isEnabled());
        EXPECT_FALSE(action(Cmd::EditRedo)->isEnabled());
        EXPECT_EQ(modified(), "");
        window.reset();
    }
}
