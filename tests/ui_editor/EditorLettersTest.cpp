/*
 * Tests for the editor's letter-tab strip: captions under birthday sorting, next and previous tab
 * moves at both ends, and mouse clicks on selected and unselected tabs. They also cover captions
 * after an entry is rekeyed in place, a tab whose entries have gone, and the common tab width.
 * Each test opens a book through EditorFixture and checks the current entry, the last-name
 * control, the selected caption and the count of currentEntryChanged signals.
 */
#include "ui_editor/EditorFixture.h"

#include <QTest>

namespace {

// An empty birthday text gives an entry with no birthday, which the birthday sort puts under
// "None".
TPhoneBookEntry born(const QString &last, const QString &birthday)
{
    return entryWith({{FieldId::LastName, last}, {FieldId::Birthday, birthday}});
}

TEST_F(EditorFixture, BirthdaySortLeadsWithNone)
{
    // Two entries lack a birthday, so the captions are "None" first, then the years in ascending
    // order.
    open({born("Dean", "03/07/1961"), born("Ames", ""), born("Cole", "12/01/1950"), born("Zorn", "")},
         LetterTabModel::BirthdaySort);
    show("Zorn");
    EXPECT_EQ(letterTabs()->captions(), QStringList({"None", "1950", "1961"}));
    EXPECT_EQ(selectedTab(), "None");

    letterTabs()->setCurrentIndex(2); // the user clicks "1961"
    EXPECT_EQ(currentName(), "Dean");
    EXPECT_EQ(control(QStringLiteral("ebxKXLastName"))->text(), "Dean");
    // Index 0 is "None"; its first entry is Ames, not Zorn, because selecting a tab goes to that
    // tab's first entry.
    letterTabs()->setCurrentIndex(0);
    EXPECT_EQ(currentName(), "Ames");
}

TEST_F(EditorFixture, NextAndPreviousTabStopAtTheEnds)
{
    openNames({"Adams", "Brown", "Clark"});
    // The spy starts after open, so only moves made below are counted.
    QSignalSpy moved(&editor, &EntryEditor::currentEntryChanged);
    // At the first tab previousTab returns false and the position stays at 1.
    EXPECT_FALSE(editor.previousTab());
    EXPECT_EQ(book.currentPosition(), 1);

    EXPECT_TRUE(editor.nextTab());
    EXPECT_TRUE(editor.nextTab());
    EXPECT_EQ(currentName(), "Clark");
    EXPECT_EQ(selectedTab(), "C");
    // At the last tab nextTab returns false and emits nothing, so only the two successful moves
    // count.
    EXPECT_FALSE(editor.nextTab());
    EXPECT_EQ(currentName(), "Clark");
    EXPECT_EQ(moved.count(), 2);

    EXPECT_TRUE(editor.previousTab());
    EXPECT_EQ(control(QStringLiteral("ebxKXLastName"))->text(), "Brown");
}

TEST_F(EditorFixture, ClickingATabGoesToItsFirstEntryEvenWhenItIsSelected)
{
    openNames({"Adams", "Allen", "Brown", "Burke"});
    editor.show();
    QSignalSpy moved(&editor, &EntryEditor::currentEntryChanged);
    // Each row gives the entry shown before the click, the tab index clicked, and the entry
    // expected afterwards.
    const struct
    {
        const char *from;
        int tab;
        const char *shown;
    } clicks[] = {
        {"Allen", 0, "Adams"}, // the selected tab
        {"Burke", 1, "Brown"}, // the selected tab
        {"Allen", 1, "Brown"}, // another tab
        {"Burke", 0, "Adams"},
    };
    for (const auto &c : clicks) {
        show(c.from);
        moved.clear();
        QTest::mouseClick(letterTabs(), Qt::LeftButton, {}, letterTabs()->tabRect(c.tab).center());
        EXPECT_EQ(currentName(), c.shown) << c.from << " " << c.tab;
        EXPECT_EQ(control(QStringLiteral("ebxKXLastName"))->text(), c.shown);
        // Exactly one signal per click, including a click on the tab that is already selected.
        EXPECT_EQ(moved.count(), 1) << "one move per click";
    }
}

TEST_F(EditorFixture, TabsFollowAnEntryRekeyedInPlace)
{
    openNames({"Adams", "Brown", "Clark"});
    show("Adams");
    // Replace writes into an entry without moving it.
    EntryFields::setText(*book.at(2), FieldId::LastName, u"Zorn");
    book.rekeyInPlace(2);
    editor.buildLetterTabs();
    // rekeyInPlace keeps the entry at position 2, so the captions follow book order (A, Z, C)
    // rather than alphabetical order.
    EXPECT_EQ(letterTabs()->captions(), QStringList({"A", "Z", "C"}));
    letterTabs()->setCurrentIndex(1);
    EXPECT_EQ(currentName(), "Zorn");
}

TEST_F(EditorFixture, TabWithoutEntriesKeepsEntryAndTab)
{
    openNames({"Adams", "Brown", "Clark"});
    show("Clark");
    // Another command renames Brown without redisplaying: "B" has no entry any more.
    book.setCurrentPosition(2);
    EntryFields::setText(*book.current(), FieldId::LastName, u"Dunn");
    book.currentEdited();
    book.setCurrentPosition(2);
    ASSERT_EQ(currentName(), "Clark");
    QSignalSpy moved(&editor, &EntryEditor::currentEntryChanged);

    // "B" now has no entry: the editor keeps Clark at position 2, selects "C" again and emits no
    // move.
    letterTabs()->setCurrentIndex(1);
    EXPECT_EQ(currentName(), "Clark");
    EXPECT_EQ(book.currentPosition(), 2);
    EXPECT_EQ(selectedTab(), "C");
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(EditorFixture, TabWidthFollowsTheWidestCaption)
{
    openNames({"Adams", "Wolf"});
    const QFontMetrics metrics(letterTabs()->font());
    // Expected width is the wider caption advance times 1.8, truncated, but never below 15. For
    // example, a widest advance of 8 gives 14, so 15 is used; an advance of 10 gives 18.
    const int widest = std::max(metrics.horizontalAdvance("A"), metrics.horizontalAdvance("W"));
    EXPECT_EQ(letterTabs()->tabWidth(), std::max(15, static_cast<int>(widest * 1.8)));
    // Every tab has the same width: the rule's, or more where the style's margin needs it so
    // that the widest caption is never cut.
    EXPECT_EQ(letterTabs()->tabRect(0).width(), letterTabs()->tabRect(1).width());
    EXPECT_GE(letterTabs()->tabRect(0).width(), letterTabs()->tabWidth());
    EXPECT_GE(letterTabs()->tabRect(0).width(), widest);
}

} // namespace
