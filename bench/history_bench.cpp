// Undo and redo on a large phone book: what each kind of step keeps in memory, and the time of
// undoing against doing. References are measured in the same run: a sort command against
// undoing it, moving one edited entry against undoing that edit.
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "history/BookHistory.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kBookSize = 100000;
constexpr int kTown = 2;

// 100,000 entries with random names and one of 300 towns.
void fill(EntryList &book)
{
    std::mt19937 rng(7);
    auto word = [&rng](int letters) {
        QString w;
        for (int i = 0; i < letters; ++i)
            w += QChar(u'a' + static_cast<char16_t>(std::uniform_int_distribution<int>(0, 25)(rng)));
        return w;
    };
    QStringList towns;
    for (int i = 0; i < 300; ++i)
        towns << word(7);
    for (int i = 0; i < kBookSize; ++i) {
        TPhoneBookEntry e = TPhoneBookEntry::blank();
        EntryFields::setText(e, FieldId::LastName, word(8));
        EntryFields::setText(e, FieldId::FirstName, word(5));
        EntryFields::setText(e, FieldId::Town, towns[std::uniform_int_distribution<int>(0, 299)(rng)]);
        book.append(e);
    }
    book.sortBy(SortKeys::LastName);
}

// Memory one step of each kind keeps, as counters (bytes per step).
void BM_StepMemory(benchmark::State &state)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    qsizetype typing = 0, sort = 0, replaceAll = 0, removal = 0;
    for (auto _ : state) {
        history.clear();
        int control = 0;
        history.beginEdit(*book.current(), &control);
        book.current()->FirstName.setText(book.current()->FirstName.text() + QStringLiteral("x"));
        book.currentEdited();
        history.endEdit();
        typing = history.bytes();

        {
            BookChange change = history.begin(QStringLiteral("Sort"));
            change.willReorder();
            book.sortBy(kTown);
        }
        sort = history.bytes() - typing;

        {
            BookChange change = history.begin(QStringLiteral("Replace"));
            for (int p = 1; p <= book.indexSize(); ++p) {
                change.willChange(*book.at(p));
                book.at(p)->Town.setText(book.at(p)->Town.text() + QStringLiteral("!"));
                book.rekeyInPlace(p);
            }
        }
        replaceAll = history.bytes() - typing - sort;

        {
            BookChange change = history.begin(QStringLiteral("Delete"));
            change.remove({book.current()});
        }
        removal = history.bytes() - typing - sort - replaceAll;
        while (history.undo()) {
        }
    }
    state.counters["typing_step_bytes"] = double(typing);
    state.counters["sort_step_bytes_per_entry"] = double(sort) / kBookSize;
    state.counters["replace_all_bytes_per_entry"] = double(replaceAll) / kBookSize;
    state.counters["delete_step_bytes"] = double(removal);
    state.counters["record_bytes"] = double(sizeof(TPhoneBookEntry));
}
BENCHMARK(BM_StepMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reference: the sort command itself, by town and back by last name.
void BM_SortTwice(benchmark::State &state)
{
    EntryList book;
    fill(book);
    for (auto _ : state) {
        book.sortBy(kTown);
        book.sortBy(SortKeys::LastName);
    }
}
BENCHMARK(BM_SortTwice)->Unit(benchmark::kMillisecond);

// Sorting by town as a recorded step, then undoing it (the order before comes back).
void BM_SortThenUndo(benchmark::State &state)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    for (auto _ : state) {
        {
            BookChange change = history.begin(QStringLiteral("Sort"));
            change.willReorder();
            book.sortBy(kTown);
        }
        history.undo();
    }
}
BENCHMARK(BM_SortThenUndo)->Unit(benchmark::kMillisecond);

// The reference: an edit that moves the entry in the index, and its reverse.
void BM_EditTwice(benchmark::State &state)
{
    EntryList book;
    fill(book);
    book.setCurrentPosition(kBookSize / 2);
    TPhoneBookEntry *entry = book.current();
    const QString name = entry->LastName.text();
    for (auto _ : state) {
        entry->LastName.setText(QStringLiteral("zz") + name);
        book.currentEdited();
        entry->LastName.setText(name);
        book.currentEdited();
    }
}
BENCHMARK(BM_EditTwice)->Unit(benchmark::kMicrosecond);

// The same edit recorded, then undone.
void BM_EditThenUndo(benchmark::State &state)
{
    EntryList book;
    fill(book);
    BookHistory history(book);
    book.setCurrentPosition(kBookSize / 2);
    TPhoneBookEntry *entry = book.current();
    const QString name = entry->LastName.text();
    int control = 0;
    for (auto _ : state) {
        history.beginEdit(*entry, &control);
        entry->LastName.setText(QStringLiteral("zz") + name);
        book.currentEdited();
        history.undo();
    }
}
BENCHMARK(BM_EditThenUndo)->Unit(benchmark::kMicrosecond);

} // namespace
