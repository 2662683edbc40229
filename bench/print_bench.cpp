// Printing a 10,000-entry book: the counting pass and the first preview page of every style,
// and a whole address-book print-out to PDF (pages a second, file size). The reference is
// ordering the same entries by last name, which every print job does first.
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "print/BookPrint.h"
#include "print/CanvasMapping.h"
#include "print/PageCanvas.h"
#include "print/PreviewZoom.h"
#include "print/PrintJob.h"
#include "print/PrintStyle.h"
#include "print/layouts/LayoutFactory.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kBookSize = 10000;

const EntryList &book()
{
    // Built once on first use and shared by every benchmark; the fixed seed 97 gives the same book
    // on each run.
    static const EntryList list = [] {
        EntryList l;
        std::mt19937 rng(97);
        const QStringList syllables = {"ma",  "lo",  "ri", "ber", "chan", "du", "mont", "pel", "ti",   "er",
                                       "gau", "vin", "ro", "sa",  "qu",   "le", "bri",  "son", "nard", "fa"};
        auto word = [&](int n) {
            QString w;
            for (int i = 0; i < n; ++i)
                w += syllables[static_cast<int>(rng() % syllables.size())];
            w[0] = w[0].toUpper();
            return w;
        };
        for (int i = 0; i < kBookSize; ++i) {
            TPhoneBookEntry e = TPhoneBookEntry::blank();
            EntryFields::setText(e, FieldId::LastName, word(2 + static_cast<int>(rng() % 3)));
            EntryFields::setText(e, FieldId::FirstName, word(2));
            EntryFields::setText(e, FieldId::Street1, QStringLiteral("%1 Main Street").arg(rng() % 999));
            EntryFields::setText(e, FieldId::Town, word(3));
            // Postal codes from 10000 to 99998.
            EntryFields::setText(e, FieldId::PostalCode, QString::number(10000 + rng() % 89999));
            // Padded to four digits, e.g. 42 gives 555-0042; the cellular number on about half the
            // entries is not padded.
            EntryFields::setText(e, FieldId::Phone1, QStringLiteral("555-%1").arg(rng() % 9999, 4, 10, QChar('0')));
            if (rng() % 2)
                EntryFields::setText(e, FieldId::Cellular, QStringLiteral("555-%1").arg(rng() % 9999));
            EntryFields::setText(e, FieldId::EMail, word(2).toLower() + QStringLiteral("@example.com"));
            EntryFields::setText(e, FieldId::Comment, QStringLiteral("Met at the conference"));
            l.append(e);
        }
        l.sortBy(SortKeys::First + 2); // not by last name: the job orders the entries itself
        return l;
    }();
    return list;
}

// Fixed title and date text so the page headers, and with them the layout, are the same on every
// run.
LayoutContext context()
{
    LayoutContext c;
    c.lastNameFirst = true;
    c.phoneBookTitle = QStringLiteral("Benchmark");
    c.todayText = QStringLiteral("12/13/2026 01:00:00");
    return c;
}

void BM_Reference_LastNameOrder(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintWalk::lastNameOrder(book()));
}
BENCHMARK(BM_Reference_LastNameOrder)->Unit(benchmark::kMillisecond);

// What opening the preview costs: order, count every page, fill and paint the first one.
void BM_CountAndFirstPreviewPage(benchmark::State &state)
{
    // Style number 1 to 6, from DenseRange below.
    const int style = static_cast<int>(state.range(0));
    QImage image(900, 1100, QImage::Format_RGB32);
    int pages = 0;
    for (auto _ : state) {
        // Walk, layout and job are built anew each iteration, so ordering and counting are part of
        // every measured run.
        const PrintWalk walk(PrintWalk::lastNameOrder(book()), {});
        const auto layout = createLayout(style, walk, context());
        PrintJob job(*layout);
        // All pages are counted before the preview starts, as opening the preview does.
        pages = job.countPages();
        job.startPreview();
        image.fill(Qt::white);
        QPainter painter(&image);
        // The first page is painted at scale 1.0 into the 900 by 1100 image, which is cleared
        // first so each pass draws a full page.
        PageCanvas(CanvasMapping::forPreview(1.0, 0), 1.0).drawPage(painter, layout->page());
    }
    state.counters["pages"] = pages;
    // The style's caption names the result line.
    state.SetLabel(PrintStyle::info(style).caption);
}
BENCHMARK(BM_CountAndFirstPreviewPage)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_PrintAddressBookToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    // Each iteration writes over this one file.
    const QString pdf = dir.filePath("book.pdf");
    BookPrint::Setup setup;
    setup.style = PrintStyle::AddressBook;
    BookPrint::Result result;
    for (auto _ : state)
        result = BookPrint::printToPdf(book(), setup, context(), pdf);
    state.counters["pages"] = result.pages;
    // kIsRate divides by the elapsed time, e.g. 800 pages in 4 s gives 200 pages a second.
    state.counters["pages_per_s"] =
        benchmark::Counter(result.pages * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Size of the last written PDF in megabytes of 1,000,000 bytes.
    state.counters["pdf_MB"] = QFileInfo(pdf).size() / 1e6;
}
// A single iteration, timed by the wall clock.
BENCHMARK(BM_PrintAddressBookToPdf)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the benchmark runs without a display, unless a
    // platform is already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QImage and QPainter drawing text need a QGuiApplication, so it exists before any benchmark
    // runs.
    QGuiApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    return 0;
}
