// Tools > Find duplicates on a 100,000-entry book in the main window: the command until its
// dialog shows the first group, and one merge until the window shows the merged entry and the
// dialog the next group; against finding the groups alone (the engine's part) in the same run.
#include "SilentDialogs.h"
#include "DuplicateBook.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/TMainWindow.h"
#include "dedup/DuplicateFinder.h"
#include "dedup/ui/DuplicateCommands.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A window whose untitled book holds the benchmark book.
struct Window
{
    QTemporaryDir dir;
    SilentDialogs dialogs;
    ProgramSettings settings;
    std::unique_ptr<TMainWindow> window;
    DuplicateCommands *commands = nullptr;

    Window()
    {
        Dialogs::setInstance(&dialogs);
        settings.record.ShowSplash = 0;
        window = std::make_unique<TMainWindow>(settings, dir.filePath(QStringLiteral("Telvane 97.cfg")));
        window->fileCommands().fileNew();
        EntryList &book = window->session().book();
        book.clear();
        DuplicateBook::fill(book);
        window->showEntry(1);
        commands = window->findChild<DuplicateCommands *>(QStringLiteral("DuplicateCommands"));
    }
};

Window &window()
{
    static Window w;
    return w;
}

void BM_FindDuplicatesCommand(benchmark::State &state)
{
    Window &w = window();
    int groups = 0;
    w.commands->setDialogRunner([&groups](QDialog &dialog) {
        groups = dialog.findChild<QListWidget *>(QStringLiteral("lbxGroups"))->count();
        return QDialog::Accepted;
    });
    for (auto _ : state)
        w.window->actions().action(Cmd::ToolsFindDuplicates)->trigger();
    state.counters["groups"] = groups;
}
BENCHMARK(BM_FindDuplicatesCommand)->Unit(benchmark::kMillisecond);

// Only the press of Merge is timed: each iteration merges the group the dialog shows.
void BM_MergeOneGroup(benchmark::State &state)
{
    Window &w = window();
    w.commands->setDialogRunner([&state](QDialog &dialog) {
        auto *merge = dialog.findChild<QPushButton *>(QStringLiteral("btnMerge"));
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            merge->click();
            state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        }
        return QDialog::Accepted;
    });
    w.window->actions().action(Cmd::ToolsFindDuplicates)->trigger();
}
BENCHMARK(BM_MergeOneGroup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

void BM_ReferenceFindDuplicates(benchmark::State &state)
{
    const EntryList &book = window().window->session().book();
    for (auto _ : state)
        benchmark::DoNotOptimize(DuplicateFinder::find(book).size());
}
BENCHMARK(BM_ReferenceFindDuplicates)->Unit(benchmark::kMillisecond);

} // namespace
