/*
 * Gtest fixture that loads entries into an EntryList, sorts them, attaches the list and
 * preferences to an EntryEditor, builds the letter tabs and refreshes the display. Tests then read
 * the result through helpers that find child controls by object name and report the current entry
 * and the selected tab. SetUp sets the user date format before each test body runs. open or
 * openNames must run before show, control or letterTabs are useful, since the tabs are built only
 * there.
 */
#pragma once

#include "app/ui/EntryEditor.h"
#include "app/ui/LetterTabs.h"
#include "common/EntryBuilder.h"
#include "common/ScriptedDialogs.h"
#include "core/EntryList.h"
#include "prefs/TBookPreferences.h"
#include "support/DateFormat.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <gtest/gtest.h>

// An editor over a small book sorted by last name, its current entry shown.
class EditorFixture : public ::testing::Test
{
protected:
    // Runs before every test body, so each entry and control the test creates afterwards reads and
    // shows dates with this one format.
    void SetUp() override { DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY")); }

    // Appends to whatever the book already holds; a test that opens twice must clear the book
    // first. Sorting comes before setBook, and the tabs are built only once the book is marked
    // open, so the captions follow the sorted order.
    void open(const QList<TPhoneBookEntry> &entries, int sortType = SortKeys::LastName)
    {
        for (const TPhoneBookEntry &e : entries)
            book.append(e);
        book.sortBy(sortType);
        editor.setBook(&book, &preferences);
        editor.setBookOpen(true);
        editor.buildLetterTabs();
        editor.refresh(true);
    }
    // Each entry gets only a last name and the book is always sorted by last name.
    void openNames(const QStringList &lastNames)
    {
        QList<TPhoneBookEntry> entries;
        for (const QString &name : lastNames)
            entries << entryWith({{FieldId::LastName, name}});
        open(entries);
    }
    // Makes the entry with this last name current and shows it with its tab.
    void show(const QString &lastName)
    {
        // Positions are 1-based and run up to indexSize inclusive. With duplicate names the last
        // match wins.
        for (int p = 1; p <= book.indexSize(); ++p) {
            if (book.at(p)->LastName.text() == lastName)
                book.setCurrentPosition(p);
        }
        // If no name matched, this records a fatal failure and returns from show only, skipping
        // the refresh; the calling test goes on. An empty QString matches an entry whose last name
        // is empty.
        ASSERT_EQ(currentName(), lastName);
        editor.refresh(true);
    }

    // On a missing child it records a non-fatal failure naming the control and still returns null.
    template <typename T = QLineEdit> T *control(const QString &name) const
    {
        T *found = editor.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    LetterTabs *letterTabs() const { return control<LetterTabs>(QStringLiteral("tabLetters")); }
    QString selectedTab() const { return letterTabs()->tabText(letterTabs()->currentIndex()); }
    // Gives a null QString when the book has no current entry.
    QString currentName() const { return book.current() ? book.current()->LastName.text() : QString(); }

    ScriptedDialogs dialogs;
    EntryList book;
    // Defaults are built from a fixed time value rather than the clock.
    TBookPreferences preferences = TBookPreferences::defaults(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // Declared after book and preferences, so it is destroyed before them and never outlives the
    // pointers setBook hands it.
    EntryEditor editor;
};
