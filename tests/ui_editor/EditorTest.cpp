/*
 * Tests that edits made through the editor's controls reach the current entry and the book. A new
 * last name re-sorts the entry, adds its initial to the modified-letter preferences and updates
 * the tabs. Other cases cover which edits trigger a full refresh, the birthday announcement flag,
 * and that filling controls writes nothing. Further tests check the sex buttons, flag captions,
 * control length limits, the comment's line-break counting, the closed-book layout, view tabs, and
 * refusal of characters the book cannot store. Each test starts from EditorFixture and checks both
 * the controls and the entries behind them.
 */
#include "app/ui/EditorPageMemo.h"
#include "common/TypeText.h"
#include "ui_editor/EditorFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Indexed by style slot; tests whether the slot's raw bytes contain the given ASCII letter.
bool hasLetter(const TBookPreferences &prefs, int slot, char letter)
{
    return prefs.ModifiedLetters[slot].bytes().toByteArray().contains(letter);
}

TEST_F(EditorFixture, TypingIntoAnEmptyLastNameMovesTheEntryToItsTab)
{
    openNames({"Adams", "Brown", "", "Zeta"});
    show(QString());
    QSignalSpy edited(&editor, &EntryEditor::edited);

    // One key press types "c"; the entry moves from the empty name to its sorted place between
    // Brown and Zeta, and a "C" tab appears.
    QTest::keyClicks(control(QStringLiteral("ebxKXLastName")), QStringLiteral("c"));

    EXPECT_EQ(currentName(), "c");
    EXPECT_EQ(book.currentPosition(), 3); // Adams, Brown, c, Zeta
    EXPECT_EQ(selectedTab(), "C");
    EXPECT_EQ(letterTabs()->captions(), QStringList({"A", "B", "C", "Z"}));
    EXPECT_TRUE(book.isModified());
    EXPECT_EQ(edited.count(), 1);
    // Style slots 1 to 6 gain the initial and slot 0 does not.
    for (int style = 1; style <= 6; ++style)
        EXPECT_TRUE(hasLetter(preferences, style, 'C')) << style;
    EXPECT_FALSE(hasLetter(preferences, 0, 'C'));
    // The supplementary name label shows the name after one leading space.
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblKXSupName"))->text(), " c");
}

TEST_F(EditorFixture, ModifiedLetterIsFoldedAndAddedOnce)
{
    openNames({"Adams", "", "Zeta"});
    show(QString());
    // Slot 2 already holds an "E", so the folded initial must not be added to it a second time.
    preferences.ModifiedLetters[2].setText(u"XE");
    // The accented initial is folded to "E" before it is recorded: slot 1 then reads exactly "E",
    // and slot 2 stays "XE" rather than "XEE".
    control(QStringLiteral("ebxKXLastName"))->setText(QStringLiteral("\u00e9mile"));
    EXPECT_EQ(preferences.ModifiedLetters[1].text(), "E");
    EXPECT_EQ(preferences.ModifiedLetters[2].text(), "XE");
}

// Whether an edit redisplays everything, seen on the letter tab: a full refresh selects the
// entry's tab again, the derived refresh leaves the strip as it was ("Z", chosen beforehand).
TEST_F(EditorFixture, RefreshRuleDecidesWhetherTheTabIsSelectedAgain)
{
    // Each case names a control, the text written into it, and whether that edit makes the editor
    // select the entry's tab again.
    const struct
    {
        const char *control;
        const char *text;
        bool fullRefresh;
    } cases[] = {
        {"ebxKXLastName", "Bax", false},       // same initial
        {"ebxKXLastName", "Cole", true},       // other initial
        {"ebxKXLastName", "", true},           // emptied
        {"ebxKXStreet1", "1 Main St", false},  // never
        {"ebxKXFax", "555", false},            // never
        {"ebxKXTown", "Paris", true},          // was empty
        {"ebxKXBirthday", "01/02/1960", true}, // every change
        {"ebxKXCieStreet1", "2 Side St", true},
        {"ebxKXCieEMail", "a@b.c", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " <- " + c.text);
        // open appends, so the book is emptied before each case reopens the same five names.
        book.clear();
        openNames({"Adams", "Baker", "Bell", "Bond", "Zeta"});
        show("Bond");
        ASSERT_EQ(selectedTab(), "B");
        {
            // The blocker keeps the tab change from moving the current entry, so "Z" is only
            // pre-selected; the block ends with this scope.
            const QSignalBlocker quiet(letterTabs());
            letterTabs()->setCurrentIndex(letterTabs()->count() - 1);
        }
        control(QString::fromLatin1(c.control))->setText(QString::fromLatin1(c.text));

        EXPECT_TRUE(book.isModified());
        // Only a full refresh puts the selection back on the entry's own tab, away from "Z".
        EXPECT_EQ(selectedTab() != "Z", c.fullRefresh);
        // Each case starts again from an unmodified book.
        book.clearModified();
    }
}

TEST_F(EditorFixture, SameInitialStillMovesTheEntry)
{
    openNames({"Adams", "Baker", "Bell", "Bond"});
    show("Bond");
    control(QStringLiteral("ebxKXLastName"))->setText(QStringLiteral("Bax"));
    // Bond was at position 4; "Bax" sorts between Baker and Bell, so the entry moves to 3 even
    // though the tab is not reselected.
    EXPECT_EQ(book.currentPosition(), 3); // Adams, Baker, Bax, Bell
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblKXBusName"))->text(), " Bax");
}

TEST_F(EditorFixture, BirthdayEditClearsTheAnnouncement)
{
    TPhoneBookEntry e = entryWith({{FieldId::LastName, "Dean"}, {FieldId::Birthday, "03/07/1961"}});
    e.setBirthdayAnnounced(true);
    open({e});
    // The same date in another spelling is still an edit.
    control(QStringLiteral("ebxKXBirthday"))->setText(QStringLiteral("3/7/1961"));
    EXPECT_FALSE(book.current()->birthdayAnnounced());
    EXPECT_EQ(book.current()->Birthday.text(), "3/7/1961");
}

TEST_F(EditorFixture, NothingIsWrittenWhileTheControlsAreFilled)
{
    openNames({"Adams", "Brown"});
    show("Brown");
    book.clearModified();
    QSignalSpy edited(&editor, &EntryEditor::edited);
    // Switching entries fills every control; none of those fills may mark the book modified or
    // emit edited.
    show("Adams");
    EXPECT_FALSE(book.isModified());
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(control(QStringLiteral("ebxKXLastName"))->text(), "Adams");
}

TEST_F(EditorFixture, SexZeroChecksNoButtonAndStaysUntilChosen)
{
    TPhoneBookEntry unknown = entryWith({{FieldId::LastName, "Ames"}});
    // A Sex value of 0 checks no radio button and the business label reads "Not applicable".
    unknown.Sex = 0;
    open({unknown});
    const QString names[] = {"rbKXMale", "rbKXFemale", "rbKXNA"};
    for (const QString &name : names)
        EXPECT_FALSE(control<QRadioButton>(name)->isChecked()) << name.toStdString();
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblKXBusSex"))->text(), "Not applicable");

    // Editing another field must leave Sex at 0 rather than writing a button's value.
    control(QStringLiteral("ebxKXFirstName"))->setText(QStringLiteral("Al"));
    EXPECT_EQ(book.current()->Sex, 0);

    // Clicking Female writes 2 and clicking "NA" writes 3.
    control<QRadioButton>(QStringLiteral("rbKXFemale"))->click();
    EXPECT_EQ(book.current()->Sex, 2);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblKXBusSex"))->text(), "Female");
    control<QRadioButton>(QStringLiteral("rbKXNA"))->click();
    EXPECT_EQ(book.current()->Sex, 3);
}

TEST_F(EditorFixture, FlagCheckBoxesWriteThroughAndTakeTheBookCaptions)
{
    preferences.FlagNames[0].setText(u"Friend");
    preferences.FlagNames[1].clear();
    open({entryWith({{FieldId::LastName, "Ames"}})});
    // Called after open; a flag with an empty name gets the caption "Undefined" and its check box
    // is disabled.
    editor.setFlagCaptions(preferences);
    auto *first = control<QCheckBox>(QStringLiteral("cbKXFlag1"));
    auto *second = control<QCheckBox>(QStringLiteral("cbKXFlag2"));
    EXPECT_EQ(first->text(), "Friend");
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(second->text(), "Undefined");
    EXPECT_FALSE(second->isEnabled());

    first->click();
    EXPECT_TRUE(book.current()->flag(0));
    EXPECT_TRUE(book.isModified());
}

TEST_F(EditorFixture, ControlsHoldNoMoreThanTheirFields)
{
    // Each control's maxLength must equal the stored field's length, so typing can never overflow
    // the field.
    const struct
    {
        const char *name;
        int length;
    } cases[] = {{"ebxKXLastName", 80},    {"ebxKXFirstName", 80}, {"ebxKXTitle", 80},      {"ebxKXProfession", 80},
                 {"ebxKXCieName", 80},     {"ebxKXStreet2", 70},   {"ebxKXCieStreet1", 70}, {"ebxKXTown", 40},
                 {"ebxKXCieProvince", 40}, {"ebxKXCountry", 40},   {"ebxKXPostalCode", 25}, {"ebxKXCiePostalCode", 25},
                 {"ebxKXPager", 50},       {"ebxKXCieFax", 50},    {"ebxKXEMail", 100},     {"ebxKXCieWebSite", 100},
                 {"ebxKXBirthday", 20}};
    for (const auto &c : cases)
        EXPECT_EQ(control(QString::fromLatin1(c.name))->maxLength(), c.length) << c.name;
}

TEST_F(EditorFixture, CommentCountsLineBreaksAsTwoCharacters)
{
    // 2045 characters plus CR LF make 2047 stored characters; the memo shows 2046 because the line
    // break is one character there.
    const QString start = QString(2045, QLatin1Char('c')) + "\r\n"; // 2047 of 2048
    open({entryWith({{FieldId::LastName, "Ames"}, {FieldId::Comment, start}})});
    auto *memo = control<EditorPageMemo>(QStringLiteral("ebxKXComment"));
    EXPECT_EQ(memo->toPlainText().size(), 2046);
    memo->moveCursor(QTextCursor::End);
    // Return would store CR LF, two characters with only one left, so it is refused. "x" then
    // fills the last place and "y" is refused, giving the start plus "x".
    QTest::keyClick(memo, Qt::Key_Return); // would need two characters, only one is left
    QTest::keyClick(memo, Qt::Key_X);
    QTest::keyClick(memo, Qt::Key_Y);
    EXPECT_EQ(book.current()->Comment.text(), start + "x");
}

TEST_F(EditorFixture, ClosedBookHidesTheStripsAndThePersonalGroups)
{
    openNames({"Adams"});
    // Closing the book also empties the letter strip, not only hiding and disabling it.
    editor.setBookOpen(false);
    EXPECT_TRUE(letterTabs()->isHidden());
    EXPECT_FALSE(letterTabs()->isEnabled());
    EXPECT_EQ(letterTabs()->count(), 0);
    EXPECT_TRUE(control<QTabBar>(QStringLiteral("tabViews"))->isHidden());
    EXPECT_TRUE(control<QGroupBox>(QStringLiteral("grpCivicaddress"))->isHidden());
    EXPECT_TRUE(control<QGroupBox>(QStringLiteral("grpMiscellaneous"))->isHidden());
}

TEST_F(EditorFixture, ViewTabsShowTheirPageAndFirstField)
{
    openNames({"Adams"});
    auto *views = control<QTabBar>(QStringLiteral("tabViews"));
    EXPECT_EQ(views->tabText(0), "Personal");
    EXPECT_EQ(views->tabText(2), "Business");
    QSignalSpy changed(&editor, &EntryEditor::viewChanged);
    // Selecting a view tab emits viewChanged once; showView moves the tab bar the other way, from
    // editor to tabs.
    views->setCurrentIndex(EntryEditor::Business);
    EXPECT_EQ(editor.currentView(), EntryEditor::Business);
    EXPECT_EQ(changed.count(), 1);
    editor.showView(EntryEditor::Supplementary);
    EXPECT_EQ(views->currentIndex(), EntryEditor::Supplementary);
}

} // namespace

TEST_F(EditorFixture, CharactersABookCannotStoreAreRefusedWithAHint)
{
    openNames({"Adams"});
    QSignalSpy hints(&editor, &EntryEditor::hintRequested);
    QLineEdit *last = control(QStringLiteral("ebxKXLastName"));
    auto *memo = control<EditorPageMemo>(QStringLiteral("ebxKXComment"));
    // Moves the cursor to the end without selecting, so the text below is appended after "Adams".
    last->end(false);

    // "é" is accepted and "Ж" is refused. A paste containing any refused character is dropped
    // whole, as with "Петров", while "–Zoë" is kept in full.
    typeChars(last, QStringLiteral(u"é"));
    typeChars(last, QStringLiteral(u"Ж"));
    pasteText(last, QStringLiteral(u"Петров"));
    pasteText(last, QStringLiteral(u"–Zoë"));
    EXPECT_EQ(last->text(), QStringLiteral(u"Adamsé–Zoë"));
    EXPECT_EQ(book.current()->LastName.text(), QStringLiteral(u"Adamsé–Zoë"));

    // In the memo "ü" and "€1" are kept, while "中" and the whole paste "x Ж" are dropped,
    // including its storable "x".
    typeChars(memo, QStringLiteral(u"ü"));
    typeChars(memo, QStringLiteral(u"中"));
    pasteText(memo, QStringLiteral(u"x Ж"));
    pasteText(memo, QStringLiteral(u"€1"));
    EXPECT_EQ(book.current()->Comment.text(), QStringLiteral(u"ü€1"));

    // One hint for each refusal: "Ж", "Петров", "中" and "x Ж".
    ASSERT_EQ(hints.count(), 4);
    for (const QList<QVariant> &hint : hints)
        EXPECT_EQ(hint.value(0).toString(), "This character cannot be stored in a phone book.");
}
