// Finding duplicates in a 100,000-entry book, against building the last-name index of the same
// book (what opening it costs) as the reference.
#include "DuplicateBook.h"
#include "dedup/DuplicateFinder.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

EntryList &book()
{
    static EntryList *list = [] {
        auto *l = new EntryList;
        DuplicateBook::fill(*l);
        return l;
    }();
    return *list;
}

void BM_FindDuplicates(benchmark::State &state)
{
    const EntryList &list = book();
    size_t groups = 0;
    for (auto _ : state) {
        groups = DuplicateFinder::find(list).size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.SetItemsProcessed(state.iterations() * list.count());
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);

void BM_ReferenceLastNameIndex(benchmark::State &state)
{
    EntryList &list = book();
    for (auto _ : state) {
        list.sortBy(SortKeys::LastName);
        benchmark::DoNotOptimize(list.at(1));
    }
    state.SetItemsProcessed(state.iterations() * list.count());
}
BENCHMARK(BM_ReferenceLastNameIndex)->Unit(benchmark::kMillisecond);

} // namespace
