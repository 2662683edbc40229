// Typing into the entry editor over a large book: one key event into the last name box until
// the entry has been stored, re-inserted and the display refreshed (edited() emitted).
#include "app/ui/EntryEditor.h"
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "prefs/TBookPreferences.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kEntries = 100000;

QString randomName(std::mt19937 &random)
{
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> length(4, 12);
    QString name(length(random), QLatin1Char(' '));
    for (QChar &c : name)
        c = QChar(letter(random));
    name[0] = name[0].toUpper();
    return name;
}

struct Setup
{
    EntryList book;
    TBookPreferences preferences = TBookPreferences::defaults(QDateTime::currentDateTime());
    EntryEditor editor;
    QLineEdit *lastName = nullptr;
    int edits = 0;

    Setup()
    {
        std::mt19937 random(97);
        for (int i = 0; i < kEntries; ++i) {
            TPhoneBookEntry e = TPhoneBookEntry::blank();
            EntryFields::setText(e, FieldId::LastName, randomName(random));
            EntryFields::setText(e, FieldId::FirstName, randomName(random));
            book.append(e);
        }
        book.sortBy(SortKeys::LastName);
        book.setCurrentPosition(kEntries / 2);
        editor.setBook(&book, &preferences);
        editor.setBookOpen(true);
        editor.buildLetterTabs();
        editor.refresh(true);
        lastName = editor.findChild<QLineEdit *>(QStringLiteral("ebxKXLastName"));
        QObject::connect(&editor, &EntryEditor::edited, [this] { ++edits; });
    }

    void key(int key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(lastName, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(lastName, &release);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void checkEdits(benchmark::State &state, int before)
{
    const int keys = static_cast<int>(state.iterations()) * 2;
    if (setup().edits - before != keys)
        state.SkipWithError("a key event did not store into the entry");
    state.SetItemsProcessed(keys);
}

// A character appended and taken away again: the initial stays, no full refresh.
void BM_TypeKeepingInitial(benchmark::State &state)
{
    Setup &s = setup();
    const int before = s.edits;
    for (auto _ : state) {
        s.lastName->end(false);
        s.key(Qt::Key_X, QStringLiteral("x"));
        s.key(Qt::Key_Backspace, QString());
    }
    checkEdits(state, before);
}
BENCHMARK(BM_TypeKeepingInitial)->Unit(benchmark::kMicrosecond);

// A letter typed before the name and deleted again: the initial changes both times, so the
// entry moves to another tab, the tabs are rebuilt and every control is refreshed.
void BM_TypeChangingInitial(benchmark::State &state)
{
    Setup &s = setup();
    const int before = s.edits;
    for (auto _ : state) {
        s.lastName->home(false);
        s.key(Qt::Key_Q, QStringLiteral("Q"));
        s.lastName->home(false);
        s.key(Qt::Key_Delete, QString());
    }
    checkEdits(state, before);
}
BENCHMARK(BM_TypeChangingInitial)->Unit(benchmark::kMicrosecond);

// Reference: re-inserting the edited entry into the index alone.
void BM_ReinsertOnly(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state)
        s.book.currentEdited();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReinsertOnly)->Unit(benchmark::kMicrosecond);

} // namespace
