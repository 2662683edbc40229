// Find, the quick preview and Replace all over a book of 100,000 entries. The reference reads
// every searched field of every entry once (its length and first byte), the least any search of
// all fields must do; figures are read as ratios against it.
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "search/EntryMatcher.h"
#include "search/FindWalk.h"
#include "search/ReplaceRun.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// BM_QuickPreviewEveryEntry and BM_ReplaceAllEveryEntry check their counts against this constant,
// so it must stay equal to the number of entries book() appends.
constexpr int kBookSize = 100000;

// Builds a capitalised pseudo-word from `syllables` parts drawn uniformly from the table. Every
// caller passes at least two syllables, so out[0] exists. Because book() seeds the generator with
// a fixed value, every run builds the same book.
QString word(std::mt19937 &rng, int syllables)
{
    // No part holds a "q" or a "z", and neither does any fixed text in book(). That keeps "qz"
    // absent, so the no-match search has to cover the whole book. The distribution bound 0..19 in
    // word() must match the 20 entries here.
    static const char *const parts[] = {"ma",  "lo",  "ri", "ber", "chan", "du", "mont", "pel", "ti",   "er",
                                        "gau", "vin", "ro", "sa",  "é",    "le", "bri",  "son", "nard", "ville"};
    QString out;
    for (int i = 0; i < syllables; ++i)
        out += QString::fromUtf8(parts[std::uniform_int_distribution<int>(0, 19)(rng)]);
    // For example, "ma" + "lo" + "ri" gives "Malori".
    out[0] = out[0].toUpper();
    return out;
}

// Every entry has a name, an address, two phones, an e-mail at example.org, a comment and a
// company; nothing holds the letter pair "qz".
EntryList &book()
{
    // Built on the first call and never freed. It is shared by every benchmark here, so the e-mail
    // swaps made by BM_ReplaceAllEveryEntry stay in the book for later runs.
    static EntryList *list = [] {
        auto *l = new EntryList;
        std::mt19937 rng(97);
        for (int i = 0; i < kBookSize; ++i) {
            TPhoneBookEntry e = TPhoneBookEntry::blank();
            const QString last = word(rng, 3);
            EntryFields::setText(e, FieldId::LastName, last);
            EntryFields::setText(e, FieldId::FirstName, word(rng, 2));
            EntryFields::setText(e, FieldId::Street1,
                                 QString::number(i % 900 + 1) + QStringLiteral(" rue ") + word(rng, 2));
            EntryFields::setText(e, FieldId::Town, word(rng, 3));
            EntryFields::setText(e, FieldId::PostalCode, QStringLiteral("H2X 1Y%1").arg(i % 10));
            EntryFields::setText(e, FieldId::Phone1,
                                 QStringLiteral("(514) 555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
            EntryFields::setText(e, FieldId::WorkPhone, QStringLiteral("(450) 555-0199"));
            // Every entry gets exactly one "@example.org", taken from its lower-cased last name.
            // The preview and Replace all counts depend on this.
            EntryFields::setText(e, FieldId::EMail, last.toLower() + QStringLiteral("@example.org"));
            EntryFields::setText(e, FieldId::Comment,
                                 QStringLiteral("Met at the ") + word(rng, 4) + QStringLiteral(" fair."));
            EntryFields::setText(e, FieldId::CieName, word(rng, 2) + QStringLiteral(" Inc"));
            EntryFields::setText(e, FieldId::CieTown, word(rng, 3));
            l->append(e);
        }
        // Builds the ordered index that at(p) and indexSize() read, with positions from 1 to
        // indexSize(). The find walks below start at position 1.
        l->sortBy(1);
        return l;
    }();
    return *list;
}

// Calls set() on a fresh FieldSet to build the field set that every matcher here uses.
SearchBoxes::FieldSet allFields()
{
    return SearchBoxes::FieldSet().set();
}

// Visits positions 1..indexSize() in index order and reads every field in editorOrder(). Adding
// the length and first byte forces each field to really be read. DoNotOptimize keeps the compiler
// from dropping the sum.
void BM_ReferenceTouchEveryField(benchmark::State &state)
{
    const EntryList &list = book();
    for (auto _ : state) {
        qsizetype sum = 0;
        for (int p = 1; p <= list.indexSize(); ++p) {
            for (FieldId id : EntryFields::editorOrder()) {
                const QByteArrayView v = EntryFields::bytes(*list.at(p), id);
                sum += v.size() + (v.isEmpty() ? 0 : v[0]);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReferenceTouchEveryField)->Unit(benchmark::kMillisecond);

// Since "qz" occurs nowhere, next() walks from position 1 to the end without a hit, which is the
// worst case for Find.
void BM_FindAllFieldsNoMatch(benchmark::State &state)
{
    const EntryList &list = book();
    const EntryMatcher matcher(QStringLiteral("qz"), allFields());
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWalk::next(list, 1, matcher));
}
BENCHMARK(BM_FindAllFieldsNoMatch)->Unit(benchmark::kMillisecond);

void BM_QuickPreviewEveryEntry(benchmark::State &state)
{
    const EntryList &list = book();
    // The pattern is in capitals while every e-mail is lower case, so the count check below also
    // fails if matching stops ignoring case.
    const EntryMatcher matcher(QStringLiteral("EXAMPLE.ORG"), allFields());
    for (auto _ : state) {
        const QStringList lines = FindWalk::previewLines(list, FindWalk::all(list, 1, matcher));
        if (lines.size() != kBookSize)
            state.SkipWithError("not every entry matched");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_QuickPreviewEveryEntry)->Unit(benchmark::kMillisecond);

// Each run swaps the two domain names, so every run changes every entry.
void BM_ReplaceAllEveryEntry(benchmark::State &state)
{
    EntryList &list = book();
    const EntryMatcher toNet(QStringLiteral("@example.org"), allFields());
    const EntryMatcher toOrg(QStringLiteral("@example.net"), allFields());
    // Each run flips `forward`: one run turns .org into .net and the next turns it back.
    static bool forward = true; // the book keeps what the last run left
    for (auto _ : state) {
        const ReplaceRun::Outcome outcome =
            forward ? ReplaceRun::run(list, 1, toNet, QStringLiteral("@example.net"), false, {})
                    : ReplaceRun::run(list, 1, toOrg, QStringLiteral("@example.org"), false, {});
        // If a run left the book partly swapped, the next direction would not find every entry,
        // and the run is marked failed.
        if (outcome.changedEntries != kBookSize)
            state.SkipWithError("not every entry changed");
        forward = !forward;
    }
}
BENCHMARK(BM_ReplaceAllEveryEntry)->Unit(benchmark::kMillisecond);

// Same work as the first reference, but it walks chain() instead of the sorted index. Comparing
// the two shows what following index order costs.
void BM_ReferenceTouchEveryFieldInFileOrder(benchmark::State &state)
{
    const EntryList &list = book();
    for (auto _ : state) {
        qsizetype sum = 0;
        for (const TPhoneBookEntry &e : list.chain()) {
            for (FieldId id : EntryFields::editorOrder()) {
                const QByteArrayView v = EntryFields::bytes(e, id);
                sum += v.size() + (v.isEmpty() ? 0 : v[0]);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReferenceTouchEveryFieldInFileOrder)->Unit(benchmark::kMillisecond);

} // namespace
