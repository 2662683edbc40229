// Loading and saving a large phone book, against copying the same file with cp.
// Every figure is also given as a ratio to the copy measured in the same run.

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "core/UserPrompts.h"
#include "storage/BookFile.h"
#include "storage/PasswordCheck.h"
#include "storage/Protection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// TELVANE_BENCH_ENTRIES sets another size (bench/cli_bench.sh uses the same 100,000).
const int EntryCount =
    qEnvironmentVariableIsSet("TELVANE_BENCH_ENTRIES") ? qEnvironmentVariableIntValue("TELVANE_BENCH_ENTRIES") : 10000;
// Month first with slashes, the form the fixture's birthdays are written in; the same format goes
// to every save and open so they read those dates alike.
const DateFormat UsFormat{QLatin1Char('/'), QStringLiteral("MM/DD/YYYY")};

// Stands in for a person during loads and saves: yes/no questions get No and confirmations true,
// and one object is passed both as the prompts and as the password check.
class NoQuestions : public UserPrompts, public PasswordCheck
{
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &) override {}
    bool confirm(const QString &) override { return true; }
};

// Built once, on the first call of fixture(); its file is copied by BM_CopyWithCp and opened by
// the other two benchmarks.
struct Fixture
{
    QTemporaryDir dir;
    QString book;
    QString copy;
    // Mean seconds of one cp; it stays zero until BM_CopyWithCp has run, and reportRatio leaves
    // x_cp out while it is zero.
    double cpSeconds = 0;

    Fixture()
    {
        book = dir.filePath(QStringLiteral("big.kxd"));
        copy = dir.filePath(QStringLiteral("copy.kxd"));
        EntryList list;
        // Entry i is filled from i alone, e.g. i = 13 gives First13, Town 13, birthday 2/14/1923
        // and a 200-character comment; names and towns repeat every 97 and 31 entries.
        for (int i = 0; i < EntryCount; ++i) {
            TPhoneBookEntry e = TPhoneBookEntry::blank();
            EntryFields::setText(e, FieldId::LastName, QStringLiteral("Lastname%1").arg(i));
            EntryFields::setText(e, FieldId::FirstName, QStringLiteral("First%1").arg(i % 97));
            EntryFields::setText(e, FieldId::Town, QStringLiteral("Town %1").arg(i % 31));
            EntryFields::setText(e, FieldId::Birthday,
                                 QStringLiteral("%1/%2/19%3").arg(i % 12 + 1).arg(i % 28 + 1).arg(i % 90 + 10));
            EntryFields::setText(e, FieldId::Comment, QString(200, QLatin1Char('c')));
            e.Sex = 1 + i % 3;
            list.append(e);
        }
        // Unlike BM_SaveWithBackup, which passes true as the last argument, the fixture passes
        // false; without this file no benchmark has anything to measure, so it aborts.
        if (!saveBookFile(book, list, {}, UsFormat, false).ok)
            std::abort();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Reports the mean per run in milliseconds as ms, and that mean over the mean cp time as x_cp,
// e.g. 40 ms against a 4 ms copy gives x_cp 10.
void reportRatio(benchmark::State &state, double seconds, qint64 runs)
{
    const double perRun = seconds / static_cast<double>(runs);
    state.counters["ms"] = perRun * 1000;
    if (fixture().cpSeconds > 0)
        state.counters["x_cp"] = perRun / fixture().cpSeconds;
}

void BM_CopyWithCp(benchmark::State &state)
{
    Fixture &f = fixture();
    const QByteArray command = "cp '" + QFile::encodeName(f.book) + "' '" + QFile::encodeName(f.copy) + "'";
    double seconds = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        // The old copy is removed outside the timing so each cp creates a new file; the timed span
        // includes starting the shell that runs cp.
        state.PauseTiming();
        QFile::remove(f.copy);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (std::system(command.constData()) != 0)
            state.SkipWithError("cp failed");
        seconds += timer.nsecsElapsed() / 1e9;
        ++runs;
    }
    // BM_LoadCurrentVersion and BM_SaveWithBackup read this for their x_cp, so it must be measured
    // before them.
    f.cpSeconds = seconds / static_cast<double>(runs);
    reportRatio(state, seconds, runs);
}

void BM_LoadCurrentVersion(benchmark::State &state)
{
    Fixture &f = fixture();
    NoQuestions answers;
    double seconds = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        // Deleting the loaded list is done with timing paused, so freeing the entries is not
        // counted in the library's own time.
        auto *list = new EntryList;
        Protection protection;
        QElapsedTimer timer;
        timer.start();
        openBookFile(f.book, *list, protection, answers, answers, UsFormat);
        seconds += timer.nsecsElapsed() / 1e9;
        ++runs;
        if (list->count() != EntryCount)
            state.SkipWithError("wrong entry count");
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
    reportRatio(state, seconds, runs);
}

void BM_SaveWithBackup(benchmark::State &state)
{
    Fixture &f = fixture();
    NoQuestions answers;
    EntryList list;
    Protection protection;
    // Opened once outside the loop; each iteration saves the same entries over the target again.
    openBookFile(f.book, list, protection, answers, answers, UsFormat);
    const QString target = f.dir.filePath(QStringLiteral("saved.kxd"));
    // The save goes to a copy, so the fixture's file stays as the other benchmarks expect, and the
    // first timed save already finds a file at the target.
    QFile::copy(f.book, target);
    double seconds = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!saveBookFile(target, list, protection, UsFormat, true).ok)
            state.SkipWithError("save failed");
        seconds += timer.nsecsElapsed() / 1e9;
        ++runs;
    }
    reportRatio(state, seconds, runs);
}

// Registered in this order so that the copy is measured first.
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
// Ten real-time runs each; the ms and x_cp counters come from the QElapsedTimer sums rather than
// from the library's timing.
BENCHMARK(BM_LoadCurrentVersion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_SaveWithBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
