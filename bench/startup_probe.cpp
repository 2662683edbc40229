// The desktop program's start-up with a book on the command line, up to the moment its first
// entry is on the screen; then it ends at once. startup_bench.sh runs it against cp.
//   startup_probe --make COUNT BOOK   writes a book of COUNT entries
//   startup_probe BOOK                prints "first entry after N ms"
#include "app/ui/TMainWindow.h"
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

// No box may wait for a person during a measurement.
class SilentDialogs : public Dialogs
{
public:
    void message(QWidget *, const QString &text, Kind, std::optional<QPoint>) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    Answer question(QWidget *, const QString &, bool, std::optional<QPoint>) override { return Answer::No; }
    QString openFileName(QWidget *, const FileRequest &) override { return {}; }
    QString saveFileName(QWidget *, const FileRequest &) override { return {}; }
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override { return std::nullopt; }
};

int makeBook(int count, const QString &path)
{
    std::mt19937 random(97);
    std::uniform_int_distribution<int> letter('A', 'Z');
    EntryList list;
    for (int i = 0; i < count; ++i) {
        TPhoneBookEntry e = TPhoneBookEntry::blank();
        QString name;
        for (int n = 0; n < 8; ++n)
            name += QChar(letter(random));
        EntryFields::setText(e, FieldId::LastName, name);
        EntryFields::setText(e, FieldId::Town, name.left(3));
        EntryFields::setText(e, FieldId::Comment, QString(500, QLatin1Char('c')));
        list.append(e);
    }
    return saveBookFile(path, list, Protection{}, DateText::userFormat(), false).ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--make"))
        return makeBook(arguments[2].toInt(), arguments[3]);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: startup_probe [--make COUNT] BOOK\n");
        return 2;
    }
    SilentDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    QTemporaryDir config;
    ProgramSettings settings;
    settings.record.ShowSplash = 0;
    TMainWindow window(settings, config.filePath(QStringLiteral("Telvane 97.cfg")));
    window.startUp({QStringLiteral("telvane"), arguments[1]});
    // The first pass of the event loop paints the window with its entry.
    QTimer::singleShot(0, &window, [&] {
        const auto *lastName = window.findChild<QLineEdit *>(QStringLiteral("ebxKXLastName"));
        if (!lastName || lastName->text().isEmpty()) {
            std::fprintf(stderr, "no entry shown\n");
            _exit(1);
        }
        std::printf("first entry after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
        std::fflush(stdout);
        _exit(0); // what follows start-up is not measured
    });
    return app.exec();
}
