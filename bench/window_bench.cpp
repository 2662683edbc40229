// Opening a 10,000-entry book in the main window until its first entry is shown, against
// copying the same file with cp in the same run.
#include "SilentDialogs.h"
#include "app/ui/FileCommands.h"
#include "app/ui/TMainWindow.h"
#include "core/EntryFields.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kEntries = 10000;

// Writes the test book once into a temporary directory. The single static instance in fixture()
// keeps the directory until the program exits.
struct Fixture
{
    QTemporaryDir dir;
    // `dir` is declared before `book`, so it is already created when this initialiser asks it for
    // a path.
    QString book = dir.filePath(QStringLiteral("big.kxd"));

    Fixture()
    {
        // Each entry has an eight-letter last name of random capitals and a 500-character comment.
        std::mt19937 random(97);
        std::uniform_int_distribution<int> letter('A', 'Z');
        EntryList list;
        for (int i = 0; i < kEntries; ++i) {
            TPhoneBookEntry e = TPhoneBookEntry::blank();
            QString name;
            for (int n = 0; n < 8; ++n)
                name += QChar(letter(random));
            EntryFields::setText(e, FieldId::LastName, name);
            EntryFields::setText(e, FieldId::Comment, QString(500, QLatin1Char('c')));
            list.append(e);
        }
        // The save result is not checked here; the count check in BM_OpenAndShowFirstEntry reports
        // a book that did not open.
        saveBookFile(book, list, Protection{}, DateText::userFormat(), false);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_CopyWithCp(benchmark::State &state)
{
    const QString target = fixture().dir.filePath(QStringLiteral("copy.kxd"));
    for (auto _ : state) {
        // Removing the copy first makes cp write a new file on every iteration.
        QFile::remove(target);
        QProcess::execute(QStringLiteral("cp"), {fixture().book, target});
    }
}
// cp runs in another process, so this process's CPU time would miss it. Wall-clock time is
// measured instead.
BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_OpenAndShowFirstEntry(benchmark::State &state)
{
    SilentDialogs dialogs;
    // The silent dialogs live on this function's stack, so the instance is reset to nullptr before
    // returning.
    Dialogs::setInstance(&dialogs);
    ProgramSettings settings;
    settings.record.ShowSplash = 0;
    TMainWindow window(settings, fixture().dir.filePath(QStringLiteral("Telvane 97.cfg")));
    // Looked up once; its text is read after each open so the shown entry is not optimised away.
    auto *lastName = window.findChild<QLineEdit *>(QStringLiteral("ebxKXLastName"));
    for (auto _ : state) {
        window.fileCommands().openPath(fixture().book);
        benchmark::DoNotOptimize(lastName->text());
    }
    if (window.session().book().count() != kEntries)
        state.SkipWithError("the book did not open");
    Dialogs::setInstance(nullptr);
}
BENCHMARK(BM_OpenAndShowFirstEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
