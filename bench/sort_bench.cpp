// Sorting a large phone book: building the ordered index in several sort orders and moving one
// edited entry, against a plain stable sort of the same number of keys as the reference.
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "support/DateFormat.h"

#include <QCollator>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int kBookSize = 100000;

// A seeded generator of words, towns, birthdays and whole entries; the same seed always gives the
// same sequence. makeTowns() must run before entry(), because entry() indexes m_towns from 0 to
// 299.
class NameMaker
{
public:
    explicit NameMaker(unsigned seed) : m_rng(seed) {}

    // Draws the syllable count from [minSyllables, maxSyllables] inclusive. A minimum of 0 could
    // give an empty word, which the isEmpty check leaves uncapitalised.
    QString word(int minSyllables, int maxSyllables)
    {
        // Syllables such as "é", "ç" and "mé" put non-ASCII letters into the keys that the
        // collator compares.
        static const QStringList syllables = {"ma",  "lo",  "ri",  "ber", "chan", "du", "mont",  "pel", "ti",  "er",
                                              "gau", "vin", "ro",  "sa",  "qu",   "é",  "le",    "bri", "son", "nard",
                                              "fa",  "ç",   "thi", "au",  "mé",   "no", "ville", "gar", "ois", "ky"};
        QString out;
        for (int n = pick(minSyllables, maxSyllables); n > 0; --n)
            out += syllables[pick(0, static_cast<int>(syllables.size()) - 1)];
        if (!out.isEmpty())
            out[0] = out[0].toUpper();
        return out;
    }

    // pick(0, 4) == 0 leaves one birthday in five empty. The others are zero-padded
    // month/day/year, such as "03/07/1985". Days stop at 28 so every month gives a real date.
    QString birthday()
    {
        if (pick(0, 4) == 0)
            return {};
        return QStringLiteral("%1/%2/%3")
            .arg(pick(1, 12), 2, 10, QLatin1Char('0'))
            .arg(pick(1, 28), 2, 10, QLatin1Char('0'))
            .arg(pick(1920, 2010));
    }

    TPhoneBookEntry entry()
    {
        TPhoneBookEntry e = TPhoneBookEntry::blank();
        EntryFields::setText(e, FieldId::LastName, word(1, 4));
        EntryFields::setText(e, FieldId::FirstName, word(1, 3));
        // One entry in ten gets no town. The rest share 300 towns, so town keys tie often.
        EntryFields::setText(e, FieldId::Town, pick(0, 9) == 0 ? QString() : m_towns[pick(0, 299)]);
        EntryFields::setText(e, FieldId::Birthday, birthday());
        // pick(0, 2) != 0 gives two entries in three a company name and company town.
        if (pick(0, 2) != 0) {
            EntryFields::setText(e, FieldId::CieName, word(1, 3) + QStringLiteral(" Inc"));
            EntryFields::setText(e, FieldId::CieTown, m_towns[pick(0, 299)]);
        }
        return e;
    }

    void makeTowns()
    {
        for (int i = 0; i < 300; ++i)
            m_towns << word(2, 4);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

private:
    std::mt19937 m_rng;
    QStringList m_towns;
};

// One book for every benchmark: 100,000 entries of about 10 KB each.
EntryList &book()
{
    static EntryList *list = [] {
        // Set once, before any entry is made, because every benchmark in this file shares this
        // book.
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
        auto *l = new EntryList;
        NameMaker maker(97);
        maker.makeTowns();
        for (int i = 0; i < kBookSize; ++i)
            l->append(maker.entry());
        return l;
    }();
    return *list;
}

void BM_BuildIndex(benchmark::State &state)
{
    EntryList &list = book();
    const int sortType = static_cast<int>(state.range(0));
    for (auto _ : state) {
        list.sortBy(sortType);
        benchmark::DoNotOptimize(list.at(1));
    }
    // Counts iterations times entries, so the report gives a rate per entry sorted.
    state.SetItemsProcessed(state.iterations() * list.count());
}
BENCHMARK(BM_BuildIndex)->Arg(1)->Arg(2)->Arg(11)->Arg(16)->Unit(benchmark::kMillisecond);

// An edit that changes the last name each time, so that the entry really moves.
void BM_ReinsertEdited(benchmark::State &state)
{
    EntryList &list = book();
    // Sorted once, outside the timed loop. Each iteration picks a position and writes a new last
    // name with the timer paused, so only currentEdited() is measured.
    list.sortBy(static_cast<int>(state.range(0)));
    NameMaker maker(7);
    for (auto _ : state) {
        state.PauseTiming();
        // Positions run from 1 to indexSize(), so the pick draws from the same range.
        list.setCurrentPosition(maker.pick(1, list.indexSize()));
        EntryFields::setText(*list.current(), FieldId::LastName, maker.word(1, 4));
        state.ResumeTiming();
        list.currentEdited();
    }
}
BENCHMARK(BM_ReinsertEdited)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// Reference: a plain stable sort of 100,000 keys of the same book, comparing with the collator.
void BM_ReferenceStableSort(benchmark::State &state)
{
    // The keys are built once, outside the loop. Each iteration sorts a fresh copy, so the sort
    // never starts from already sorted input.
    std::vector<QString> keys;
    keys.reserve(kBookSize);
    for (const TPhoneBookEntry &e : book().chain())
        keys.push_back(SortKeys::normalisedKey(SortKeys::LastName, e));
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    for (auto _ : state) {
        std::vector<QString> work = keys;
        std::stable_sort(work.begin(), work.end(),
                         [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(state.iterations() * kBookSize);
}
BENCHMARK(BM_ReferenceStableSort)->Unit(benchmark::kMillisecond);

} // namespace
