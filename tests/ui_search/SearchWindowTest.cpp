/*
 * Drives the search commands of a real main window over a five-entry book. Each test queues
 * answers for the modal dialogs that SearchCommands opens, triggers a command through its action,
 * then checks the current position, the entries, the saved settings and the messages collected in
 * dialogs. The runner installed in SetUp stands in for showing a dialog, so the queued answers are
 * used in order and each one's return value is taken as that dialog's result. The last test builds
 * a find dialog on its own to check its presets and its find and replace modes.
 */
#include "SearchWindowFixture.h"
#include "app/ui/EntryEditor.h"
#include "search/ui/SearchCommands.h"
#include "search/ui/TFindEntDialog.h"
#include "search/ui/TGotoDialog.h"
#include "search/ui/TfrmFindQuickPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SearchWindowTest : public SearchWindowFixture
{
protected:
    // Every field box is switched on before open(), so the window starts with settings in which a
    // match in any field is found.
    void SetUp() override
    {
        // A fresh settings file checks no field box; these tests start from all of them.
        std::fill(std::begin(settings.record.SearchIn), std::end(settings.record.SearchIn), 1);
        // Town, company comment and title each hold "lyon" in a different case, so one search
        // reaches three editor views. The two identical "Adams Ann" entries differ only by town,
        // which tests of duplicate lines rely on.
        open({entryWith({{FieldId::LastName, "Adams"}, {FieldId::FirstName, "Ann"}, {FieldId::Town, "Lyon"}}),
              entryWith({{FieldId::LastName, "Baker"}, {FieldId::CieComment, "met in lyon"}}),
              entryWith({{FieldId::LastName, "Clark"}, {FieldId::FirstName, "Cy"}, {FieldId::Title, "Lyonnais"}}),
              entryWith({{FieldId::LastName, "Adams"}, {FieldId::FirstName, "Ann"}, {FieldId::Town, "Paris"}}),
              entryWith({{FieldId::LastName, "Dale"}})});
        // The lookup goes by object name; the ASSERT stops the test before the runner is set on a
        // null pointer.
        commands = window->findChild<SearchCommands *>(QStringLiteral("SearchCommands"));
        ASSERT_NE(commands, nullptr);
        // From here on, each modal dialog goes to the fixture's answer(), which pops the next
        // queued answer or fails the test and rejects an unexpected dialog.
        commands->setDialogRunner([this](QDialog &d) { return answer(d); });
    }

    // Fills the find dialog: text, from beginning or not, quick preview; then confirms.
    Answer findWith(const QString &text, bool fromBeginning = true, bool preview = false,
                    int result = TFindEntDialog::Confirmed, const QString &replacement = {})
    {
        // Captures by value because the answer runs later, when the command opens the dialog. The
        // dialog is never executed, so the returned result decides what the command does next.
        return [=](QDialog &d) {
            auto &find = dynamic_cast<TFindEntDialog &>(d);
            find.findChild<QLineEdit *>("SearchFor")->setText(text);
            find.findChild<QLineEdit *>("ReplaceBy")->setText(replacement);
            find.setFromBeginning(fromBeginning);
            find.findChild<QCheckBox *>("cbQuickPreview")->setChecked(preview);
            return result;
        };
    }

    // Builds an answer for dialogs that finish through their own buttons: the named button is
    // clicked and the result that the click leaves on the dialog is handed back.
    static Answer press(const char *button)
    {
        return [button](QDialog &d) {
            d.findChild<QPushButton *>(QString::fromLatin1(button))->click();
            return d.result();
        };
    }

    SearchCommands *commands = nullptr;
};

// Positions in last-name order: 1 Adams Ann (Lyon), 2 Adams Ann (Paris), 3 Baker, 4 Clark, 5 Dale.
TEST_F(SearchWindowTest, FindGoesToEachMatchAndShowsItsView)
{
    // "LYON" in capitals still finds "Lyon", "lyon" and "Lyonnais", so the match ignores case and
    // also matches inside a word.
    answers = {findWith("LYON")};
    trigger(Cmd::SearchFind);
    // Position 1 matches on its town, and the editor opens the Personal view. Position 2 (Paris)
    // is skipped by the later Find next.
    EXPECT_EQ(book().currentPosition(), 1);
    EXPECT_EQ(window->editor()->currentView(), EntryEditor::Personal);
    EXPECT_EQ(settings.record.SearchFromBeg, 1);

    trigger(Cmd::SearchFindNext);
    // Baker's hit is in the company comment, so the Business view is shown. Clark's title at
    // position 4 then brings up the Supplementary view.
    EXPECT_EQ(book().currentPosition(), 3);
    EXPECT_EQ(window->editor()->currentView(), EntryEditor::Business);
    trigger(Cmd::SearchFindNext);
    EXPECT_EQ(book().currentPosition(), 4);
    EXPECT_EQ(window->editor()->currentView(), EntryEditor::Supplementary);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    trigger(Cmd::SearchFindNext);
    // With no match after position 4, the position stays put and the only report is the message.
    EXPECT_EQ(book().currentPosition(), 4);
    EXPECT_EQ(dialogs.messages, QStringList{"End of search"});

    // From the current position on the last entry: the walk starts past the end.
    book().setCurrentPosition(5);
    // From position 5 with from-beginning off there is nothing left to walk. This gives a second
    // "End of search" and saves SearchFromBeg as 0.
    answers = {findWith("lyon", false)};
    trigger(Cmd::SearchFind);
    EXPECT_EQ(book().currentPosition(), 5);
    EXPECT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(settings.record.SearchFromBeg, 0);
}

TEST_F(SearchWindowTest, BoxesAreSavedExceptTheCompanyCommentAndCancelChangesNothing)
{
    answers = {[this](QDialog &d) {
        auto &find = dynamic_cast<TFindEntDialog &>(d);
        // The preset radio sets its group of boxes first; the single box cleared afterwards makes
        // the set differ from any preset.
        find.findChild<QRadioButton *>("rbPreset10")->click(); // "Bus. Info"
        find.findChild<QCheckBox *>("cbSearchIn21")->click();  // Cmpy Street off: "Custom"
        EXPECT_EQ(find.preset(), SearchBoxes::Preset::Custom);
        return findWith("lyon")(d);
    }};
    trigger(Cmd::SearchFind);
    // With the box set narrowed, only Baker's company comment still matches, so positions 1 and 4
    // are not reached.
    EXPECT_EQ(book().currentPosition(), 3); // only the company comment of Baker matches
    // The saved record has slots 19 and up set, except slot 20, the one cleared through
    // cbSearchIn21; every slot below 19 is saved as 0.
    for (int i = 0; i < TProgramSettings::SearchInCount; ++i)
        EXPECT_EQ(settings.record.SearchIn[i], i >= 19 && i != 20 ? 1 : 0) << i;

    // Loaded again at the next Find, the boxes differ from the preset shown: "Custom".
    answers = {[](QDialog &d) {
        auto &find = dynamic_cast<TFindEntDialog &>(d);
        EXPECT_EQ(find.preset(), SearchBoxes::Preset::Custom);
        EXPECT_TRUE(find.boxes().test(SearchBoxes::CmpyComment));
        return int(TFindEntDialog::Cancelled);
    }};
    // Cancelling must leave this position alone. The empty queue afterwards shows the one answer
    // was actually used.
    book().setCurrentPosition(2);
    trigger(Cmd::SearchFind);
    EXPECT_EQ(book().currentPosition(), 2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(SearchWindowTest, QuickPreviewListsMatchesAndGoesToTheLastOfALine)
{
    // Both "Adams Ann" entries contain "ann" in their first name, and no other entry does.
    answers = {findWith("ann", true, true)};
    trigger(Cmd::SearchFind);
    TfrmFindQuickPreview &preview = commands->quickPreview();
    EXPECT_TRUE(preview.isVisible());
    // The preview lists one line per match, so duplicate names show up as two equal lines.
    EXPECT_EQ(preview.lines(), (QStringList{"Adams Ann", "Adams Ann"}));
    EXPECT_EQ(preview.selectedLine(), "Adams Ann");
    preview.findChild<QPushButton *>("btnGoto")->click();
    // Going to the selected line lands on position 2, the later of the two entries with that text.
    // The preview stays open.
    EXPECT_EQ(book().currentPosition(), 2);
    EXPECT_TRUE(preview.isVisible());

    preview.close();
    answers = {findWith("nowhere", true, true)};
    trigger(Cmd::SearchFind);
    // A search with no match does not bring the preview back after it was closed.
    EXPECT_FALSE(preview.isVisible());
    // Find next keeps quiet while the preview box is checked.
    trigger(Cmd::SearchFindNext);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SearchWindowTest, ReplaceAsksPerEntryAndKeepsPlacesAndKeysTrue)
{
    // The queue holds the find dialog, then one replace prompt per matching entry: Yes for
    // position 1, No for position 2.
    answers = {findWith("adams", true, false, TFindEntDialog::Confirmed, "Zeta"), press("btnYes"), press("btnNo")};
    trigger(Cmd::SearchReplace);
    EXPECT_EQ(shownDialogs, (QStringList{"TFindEntDialog", "TReplaceEntDialog", "TReplaceEntDialog"}));
    EXPECT_EQ(dialogs.messages, QStringList{"End of search"});
    // Only the entry confirmed with Yes changes; position 2 keeps "Adams".
    EXPECT_EQ(EntryFields::text(*book().at(1), FieldId::LastName), "Zeta");
    EXPECT_EQ(EntryFields::text(*book().at(2), FieldId::LastName), "Adams");
    EXPECT_TRUE(book().isModified());
    // Not moved until the next sort, but its key and letter tab follow the new name.
    EXPECT_EQ(book().keyPrefix(1), "ZETA");
    EXPECT_EQ(book().currentPosition(), 2);

    // Cancel on the first prompt stops the run, so "Ann" at position 1 survives and no second
    // message is added.
    answers = {findWith("ann", true, false, TFindEntDialog::Confirmed, "Bo"), press("btnCancel")};
    trigger(Cmd::SearchReplace);
    EXPECT_EQ(EntryFields::text(*book().at(1), FieldId::FirstName), "Ann");
    EXPECT_EQ(dialogs.messages.size(), 1); // a cancelled run does not reach "End of search"
}

TEST_F(SearchWindowTest, ReplaceAllAsksNothingAndIsUndoneAsAWhole)
{
    const auto fields = [this] {
        return QStringList{EntryFields::text(*book().at(1), FieldId::Town),
                           EntryFields::text(*book().at(3), FieldId::CieComment),
                           EntryFields::text(*book().at(4), FieldId::Title)};
    };
    // ReplaceAll as the find dialog's result replaces every match without a prompt. Only the
    // matched part is replaced, keeping its surroundings: "met in lyon" becomes "met in Rome" and
    // "Lyonnais" becomes "Romenais".
    answers = {findWith("lyon", true, false, TFindEntDialog::ReplaceAll, "Rome")};
    trigger(Cmd::SearchReplace);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(fields(), (QStringList{"Rome", "met in Rome", "Romenais"}));
    EXPECT_EQ(dialogs.messages, QStringList{"End of search"});
    EXPECT_TRUE(book().isModified());

    // One undo brings back all three fields and the unmodified state. The undo action then being
    // disabled shows the replace was recorded as a single step.
    trigger(Cmd::EditUndo);
    EXPECT_EQ(fields(), (QStringList{"Lyon", "met in lyon", "Lyonnais"}));
    EXPECT_FALSE(book().isModified());
    EXPECT_FALSE(window->actions().action(Cmd::EditUndo)->isEnabled());
    trigger(Cmd::EditRedo);
    EXPECT_EQ(fields(), (QStringList{"Rome", "met in Rome", "Romenais"}));
    EXPECT_TRUE(book().isModified());
}

TEST_F(SearchWindowTest, GotoDialogPreselectsTheLastOfTheNamesAndGoesToTheFirst)
{
    // This position is overwritten at 265 before the first trigger, so the dialog opens with
    // position 2 current.
    book().setCurrentPosition(1);
    answers = {[](QDialog &d) {
                   auto &dialog = dynamic_cast<TGotoDialog &>(d);
                   // The current entry, position 2, is preselected. Its line equals position 1's,
                   // so it sits at combo index 1 among the five lines.
                   EXPECT_EQ(dialog.chosenLine(), "Adams Ann");
                   auto *list = dialog.findChild<QComboBox *>("cbxEntries");
                   EXPECT_EQ(list->count(), 5);
                   EXPECT_EQ(list->currentIndex(), 1);
                   return int(QDialog::Accepted);
               },
               [](QDialog &d) {
                   // Combo index 3 counts from zero, so it picks the fourth line, Clark.
                   dynamic_cast<TGotoDialog &>(d).chooseLine(3);
                   return int(QDialog::Accepted);
               }};
    book().setCurrentPosition(2);
    trigger(Cmd::SearchGoto);
    // Accepting the preselected duplicate line goes to position 1, the first entry with that text.
    EXPECT_EQ(book().currentPosition(), 1);
    trigger(Cmd::SearchGoto);
    EXPECT_EQ(currentLast(), "Clark");
}

TEST_F(SearchWindowTest, GotoPopupGroupsByInitial)
{
    QMenu *menu = commands->gotoMenu();
    // The menu is fetched before it is rebuilt, so the test relies on the rebuild filling the same
    // QMenu object.
    commands->rebuildGotoMenu();
    QStringList top;
    for (QAction *a : menu->actions())
        top << a->text();
    // One submenu per initial in use. The two Adams entries share "A", which is why that submenu
    // holds two actions.
    EXPECT_EQ(top, (QStringList{"A", "B", "C", "D"}));
    QMenu *a = menu->actions().at(0)->menu();
    EXPECT_EQ(menu->actions().at(0)->statusTip(), "Entries beginning with A");
    ASSERT_EQ(a->actions().size(), 2);
    EXPECT_EQ(a->actions().at(1)->statusTip(), "Go to that entry");
    // The first entry under "D" is Dale, so triggering it moves the book there.
    menu->actions().at(3)->menu()->actions().at(0)->trigger();
    EXPECT_EQ(currentLast(), "Dale");
}

TEST(FindDialog, PresetsAndCustom)
{
    TFindEntDialog dialog;
    // A new dialog starts on the All preset with every one of its 30 boxes checked.
    EXPECT_EQ(dialog.preset(), SearchBoxes::Preset::All);
    EXPECT_EQ(dialog.boxes().count(), 30u);
    // Clearing one box switches the preset to Custom and leaves 29. Choosing the Phones radio then
    // replaces the whole set with that preset's 8 boxes.
    dialog.findChild<QCheckBox *>("cbSearchIn3")->click();
    EXPECT_EQ(dialog.preset(), SearchBoxes::Preset::Custom);
    EXPECT_EQ(dialog.boxes().count(), 29u);
    dialog.findChild<QRadioButton *>("rbPreset5")->click(); // "Phones"
    EXPECT_EQ(dialog.boxes(), *SearchBoxes::presetBoxes(SearchBoxes::Preset::Phones));
    EXPECT_EQ(dialog.boxes().count(), 8u);

    // Replace mode enables the replacement text, relabels the find button and shows Replace all,
    // while the quick preview box is hidden. Going back to Find undoes the first two of these.
    dialog.setMode(TFindEntDialog::Mode::Replace);
    EXPECT_TRUE(dialog.findChild<QLineEdit *>("ReplaceBy")->isEnabled());
    EXPECT_EQ(dialog.findChild<QPushButton *>("btnFind")->text(), "&Replace");
    EXPECT_FALSE(dialog.findChild<QPushButton *>("btnReplaceAll")->isHidden());
    EXPECT_TRUE(dialog.findChild<QCheckBox *>("cbQuickPreview")->isHidden());
    dialog.setMode(TFindEntDialog::Mode::Find);
    EXPECT_FALSE(dialog.findChild<QLineEdit *>("ReplaceBy")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton *>("btnReplaceAll")->isHidden());
}

} // namespace
