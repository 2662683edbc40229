#include "cli/CliCommands.h"

#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "cli/EntryJson.h"
#include "cli/ExchangeCommands.h"
#include "cli/FindCommand.h"
#include "cli/PrintCommands.h"
#include "core/UserPrompts.h"
#include "platform/ConfigLocation.h"
#include "platform/SystemInfo.h"
#include "platform/SystemLocale.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookVersion.h"
#include "storage/PasswordCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <optional>

namespace {

const char *const kUsage = "usage: telvane-cli info    [--password PW] BOOK\n"
                           "       telvane-cli dump    [--sort N] [--password PW] BOOK\n"
                           "       telvane-cli convert [--password PW] IN OUT\n"
                           "       telvane-cli find    [--password PW] [--sort N] [--preset NAME | --in LIST]\n"
                           "                           [--from P] TEXT BOOK\n";

void printError(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextStream(stderr) << plain << Qt::endl;
}

// Messages go to stderr; nothing the tool runs asks a question.
class StderrPrompts : public UserPrompts
{
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &message) override { printError(message); }
};

// Answers the password question with the one given on the command line.
class GivenPassword : public PasswordCheck
{
public:
    explicit GivenPassword(std::optional<QString> password) : m_password(std::move(password)) {}
    bool confirm(const QString &expected) override { return m_password && passwordMatches(*m_password, expected); }
    bool given() const { return m_password.has_value(); }

private:
    std::optional<QString> m_password;
};

struct Options
{
    QString command;
    std::optional<QString> password;
    int sortType = 0;
    QStringList files;
    FindCommand::Options find;
};

std::optional<Options> parse(const QStringList &args)
{
    if (args.size() < 2)
        return std::nullopt;
    Options options;
    options.command = args[1];
    for (int i = 2; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--password") && i + 1 < args.size()) {
            options.password = args[++i];
        } else if (arg.startsWith(QLatin1String("--password="))) {
            options.password = arg.mid(11);
        } else if (arg == QLatin1String("--sort") && i + 1 < args.size() &&
                   (options.command == QLatin1String("dump") || options.command == QLatin1String("find"))) {
            bool ok = false;
            options.sortType = args[++i].toInt(&ok);
            if (!ok || !SortKeys::isValid(options.sortType))
                return std::nullopt;
        } else if (const FindCommand::Take take = options.command == QLatin1String("find")
                                                      ? FindCommand::takeOption(args, i, options.find)
                                                      : FindCommand::Take::NotMine;
                   take != FindCommand::Take::NotMine) {
            if (take == FindCommand::Take::Bad)
                return std::nullopt;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            options.files << arg;
        }
    }
    const bool find = options.command == QLatin1String("find");
    const qsizetype wanted = options.command == QLatin1String("convert") || find ? 2 : 1;
    const bool known = options.command == QLatin1String("info") || options.command == QLatin1String("dump") || find ||
                       options.command == QLatin1String("convert");
    if (!known || options.files.size() != wanted)
        return std::nullopt;
    return options;
}

void printJson(const QJsonDocument &document)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(document.toJson(QJsonDocument::Indented));
}

// The program's settings as the desktop program reads them at start-up.
void loadSettings(ProgramSettings &settings)
{
    const QString path = ConfigLocation::configFilePath();
    if (QFileInfo::exists(path)) {
        const PrefsResult result = ConfigFile::readFile(path, settings);
        if (!result.ok() && result.code != PrefsResult::Code::UnknownLayout)
            printError(result.message);
    }
    settings.applyConvertAccents();
}

QString versionText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return probeBookVersion(file).versionText;
}

} // namespace

namespace CliCommands {

int run(const QStringList &arguments)
{
    if (ExchangeCommands::handles(arguments))
        return ExchangeCommands::run(arguments);
    if (PrintCommands::handles(arguments))
        return PrintCommands::run(arguments);
    const std::optional<Options> options = parse(arguments);
    if (!options) {
        QTextStream(stderr) << kUsage << ExchangeCommands::Usage << PrintCommands::Usage;
        return 2;
    }
    SystemLocale::applyShortDateFormat();
    ProgramSettings settings;
    loadSettings(settings);

    StderrPrompts prompts;
    GivenPassword password(options->password);
    const ActivityLog generalLog(settings.record.GeneralLogFilename.text(), SystemInfo::userName());
    BookSession session(settings, {prompts, password, generalLog});

    const bool find = options->command == QLatin1String("find");
    const QString &path = find ? options->files.back() : options->files.front(); // find TEXT BOOK
    const BookSession::OpenResult opened = session.open(path);
    if (opened == BookSession::OpenResult::Replaced)
        return 1; // the reader said why
    if (opened == BookSession::OpenResult::Empty && session.protection().isProtected) {
        printError(password.given() ? QStringLiteral("The password does not match this phone book's password.")
                                    : QStringLiteral("This phone book is password-protected: give its password with "
                                                     "--password."));
        return 1;
    }

    if (options->command == QLatin1String("info")) {
        QJsonObject info;
        info.insert(QStringLiteral("version"), versionText(path));
        info.insert(QStringLiteral("entries"), session.book().count());
        info.insert(QStringLiteral("protected"), session.protection().isProtected);
        printJson(QJsonDocument(info));
        return 0;
    }
    if (options->command == QLatin1String("dump")) {
        QJsonArray entries;
        if (options->sortType != 0) {
            session.book().sortBy(options->sortType);
            for (int i = 1; i <= session.book().indexSize(); ++i)
                entries.append(entryToJson(*session.book().at(i)));
        } else {
            for (const TPhoneBookEntry &entry : session.book().chain())
                entries.append(entryToJson(entry));
        }
        printJson(QJsonDocument(entries));
        return 0;
    }
    if (find) {
        session.book().sortBy(options->sortType != 0 ? options->sortType : SortKeys::LastName);
        return FindCommand::run(session.book(), options->files.front(), options->find);
    }
    // convert: a book that could not be read whole would replace nothing but lose entries.
    if (session.isIncomplete()) {
        printError(QStringLiteral("Nothing was written: the book could not be read to its end."));
        return 1;
    }
    return session.saveAs(options->files.at(1)).ok ? 0 : 1;
}

} // namespace CliCommands
