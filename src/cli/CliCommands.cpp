/*
 * Runs the book-reading jobs of the command-line tool. Import, export and print commands go to
 * their own modules first; the rest are parsed into Options and dispatched. info and dump read the
 * book file straight through BookFile into entry sinks (EntryCounter, DumpInFileOrder,
 * DumpSorted), so the whole book is held only when dump sorts. convert, find and duplicates go
 * through a CliBook session that opens the book as the window does. Every path returns 0, or 1
 * with the reason on stderr, or 2 after printing the combined usage text.
 */
#include "cli/CliCommands.h"

#include "app/BookSession.h"
#include "app/LogMessages.h"
#include "cli/CliSupport.h"
#include "cli/DuplicatesCommand.h"
#include "cli/EntryJsonWriter.h"
#include "cli/ExchangeCommands.h"
#include "cli/FindCommand.h"
#include "cli/PrintCommands.h"
#include "core/SortKeys.h"
#include "core/TPhoneBookEntry.h"
#include "storage/BookFile.h"
#include "storage/BookSummary.h"
#include "storage/EntrySink.h"
#include "support/RegularFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <deque>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// Printed with the exchange and print usage lines after it whenever parse() rejects the arguments,
// so it covers only the commands this file parses itself.
const char *const kUsage = "usage: telvane-cli info    [--password PW] BOOK\n"
                           "       telvane-cli dump    [--sort N] [--password PW] BOOK\n"
                           "       telvane-cli convert [--password PW] IN OUT\n"
                           "       telvane-cli find    [--password PW] [--sort N] [--preset NAME | --in LIST]\n"
                           "                           [--from P] TEXT BOOK\n"
                           "       telvane-cli duplicates [--password PW] BOOK\n";

using CliSupport::GivenPassword;
using CliSupport::printError;
using CliSupport::refusedMessage;
using CliSupport::StderrPrompts;

// Counts what the reader hands over and keeps nothing.
class EntryCounter : public EntrySink
{
public:
    // Each entry handed over adds one, so info can report how many records a book of the oldest
    // format holds without keeping any of them.
    void take(const TPhoneBookEntry &) override { ++m_count; }
    void setModified(const QString &) override {}
    qint64 count() const { return m_count; }

private:
    qint64 m_count = 0;
};

// The parsed command line: command is args[1], and files holds every argument that is not an
// option, in the order given.
struct Options
{
    QString command;
    std::optional<QString> password;
    int sortType = 0;
    QStringList files;
    FindCommand::Options find;
};

// Returns nullopt for any usage error: fewer than two arguments, an unknown option, a bad --sort
// value, a find option FindCommand rejects, an unknown command or the wrong number of files.
// args[0] is the program name and is skipped.
std::optional<Options> parse(const QStringList &args)
{
    if (args.size() < 2)
        return std::nullopt;
    Options options;
    options.command = args[1];
    for (int i = 2; i < args.size(); ++i) {
        const QString &arg = args[i];
        // --password takes the next argument only when there is one; a trailing --password falls
        // through to the "--" branch and is rejected. A later --password overrides an earlier one.
        if (arg == QLatin1String("--password") && i + 1 < args.size()) {
            options.password = args[++i];
        } else if (arg.startsWith(QLatin1String("--password="))) {
            // 11 is the length of "--password=", so "--password=abc" gives "abc"; "--password="
            // alone gives an empty password, which still counts as given.
            options.password = arg.mid(11);
        } else if (arg == QLatin1String("--sort") && i + 1 < args.size() &&
                   (options.command == QLatin1String("dump") || options.command == QLatin1String("find"))) {
            // --sort is recognised only for dump and find; for any other command it reaches the
            // unknown-option branch. Its value must parse as an integer and pass
            // SortKeys::isValid.
            bool ok = false;
            options.sortType = args[++i].toInt(&ok);
            if (!ok || !SortKeys::isValid(options.sortType))
                return std::nullopt;
        } else if (const FindCommand::Take take = options.command == QLatin1String("find")
                                                      ? FindCommand::takeOption(args, i, options.find)
                                                      : FindCommand::Take::NotMine;
                   take != FindCommand::Take::NotMine) {
            // Only find offers arguments to FindCommand::takeOption; NotMine lets the argument
            // fall through to the checks below, Bad ends parsing as a usage error.
            if (take == FindCommand::Take::Bad)
                return std::nullopt;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            options.files << arg;
        }
    }
    const bool find = options.command == QLatin1String("find");
    // convert takes IN and OUT, find takes TEXT and BOOK, and the others take one book, so "dump
    // a.kxd b.kxd" is a usage error.
    const qsizetype wanted = options.command == QLatin1String("convert") || find ? 2 : 1;
    const bool known = options.command == QLatin1String("info") || options.command == QLatin1String("dump") || find ||
                       options.command == QLatin1String("convert") || options.command == QLatin1String("duplicates");
    if (!known || options.files.size() != wanted)
        return std::nullopt;
    return options;
}


// The header and the file size say everything info prints, so the entries are not read, except
// for the oldest format whose file has nothing to recognise it by but its records.
int info(const QString &path, GivenPassword &password, StderrPrompts &prompts)
{
    // One QFile serves both the header summary and, for the oldest format, the full read of its
    // records.
    QFile file;
    RegularFile::openForReading(file, path);
    const BookSummary summary = BookSummary::of(file);
    qint64 entries = summary.entryCount;
    // Unreadable and later-version files end with exit 1 before any password check; every other
    // version takes its entry count straight from the summary.
    switch (summary.version.kind) {
    case BookVersion::Kind::Unreadable:
        printError(BookFile::UnableToOpen);
        return 1;
    case BookVersion::Kind::LaterVersion:
        printError(BookFile::LaterVersionMessage);
        return 1;
    case BookVersion::Kind::Dos: {
        EntryCounter counter;
        Protection protection;
        BookLoadOptions options;
        options.availableMemory = {}; // nothing is kept
        // Reading every record through EntryCounter gives the count for this format without
        // holding any entry.
        const BookFile::OpenOutcome read =
            BookFile::readEntries(file, counter, protection, password, prompts, options).outcome;
        // Whole records count, as for every other version.
        if (read != BookFile::OpenOutcome::Loaded && read != BookFile::OpenOutcome::Incomplete)
            return 1;
        entries = counter.count();
        break;
    }
    default:
        break;
    }
    // The password is checked only after counting, so a protected book with no password or a wrong
    // one still exits 1 before anything is printed.
    if (summary.isProtected && !password.confirm(summary.password)) {
        printError(refusedMessage(password));
        return 1;
    }
    // Prints one JSON object with the keys entries, protected and version; QJsonDocument writes
    // them in sorted key order.
    QJsonObject object;
    object.insert(QStringLiteral("version"), summary.version.versionText);
    object.insert(QStringLiteral("entries"), entries);
    object.insert(QStringLiteral("protected"), summary.isProtected);
    QFile out;
    // stdout is wrapped in a QFile; a failed open or write gives exit 1 with nothing on stderr.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(QJsonDocument(object).toJson()) < 0)
        return 1;
    return 0;
}

// Writes each entry as it is read.
class DumpInFileOrder : public EntrySink
{
public:
    explicit DumpInFileOrder(EntryJsonWriter &writer) : m_writer(writer) {}
    // After the first failed add, m_ok stays false and && short-circuits, so later entries are
    // never passed to the writer.
    void take(const TPhoneBookEntry &entry) override { m_ok = m_ok && m_writer.add(entry); }
    void setModified(const QString &) override {}
    bool ok() const { return m_ok; }

private:
    EntryJsonWriter &m_writer;
    bool m_ok = true;
};

// Keeps the entries and their sort keys only; the JSON is written entry by entry afterwards,
// in the order the book's index would have (stable on file order).
class DumpSorted : public EntrySink
{
public:
    explicit DumpSorted(int sortType) : m_sortType(sortType) {}
    void take(const TPhoneBookEntry &entry) override
    {
        // push_back on a deque leaves earlier elements where they are, so m_index can refer to
        // each entry by position, here size() - 1 right after the push.
        m_entries.push_back(entry);
        m_index.push_back({m_collator.key(m_sortType, entry).collated, m_entries.size() - 1});
    }
    void setModified(const QString &) override {}

    bool writeTo(EntryJsonWriter &writer)
    {
        // stable_sort keeps entries with equal keys in file order: if entries 0 and 2 collate
        // equal, 0 is still written before 2. The first failed add stops the output.
        std::stable_sort(m_index.begin(), m_index.end(),
                         [](const Node &a, const Node &b) { return a.key.compare(b.key) < 0; });
        for (const Node &node : m_index) {
            if (!writer.add(m_entries[node.entry]))
                return false;
        }
        return true;
    }

private:
    struct Node
    {
        QCollatorSortKey key;
        size_t entry;
    };
    int m_sortType;
    SortCollator m_collator;
    std::deque<TPhoneBookEntry> m_entries; // grows without moving what it holds
    std::vector<Node> m_index;
};

int dump(const QString &path, int sortType, GivenPassword &password, StderrPrompts &prompts)
{
    // stdout is opened unbuffered because EntryJsonWriter gathers its own output in blocks of
    // about a megabyte before writing.
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    EntryJsonWriter writer(out);
    DumpInFileOrder inFileOrder(writer);
    DumpSorted sorted(sortType);
    // Sort type 0 streams entries to the writer in file order; any other type collects them in
    // DumpSorted and writes them once the read is over.
    EntrySink &sink = sortType != 0 ? static_cast<EntrySink &>(sorted) : inFileOrder;
    Protection protection;
    BookLoadOptions options;
    // Only the streaming case may keep nothing; a sorted dump has to hold every entry until the
    // read ends.
    if (sortType == 0)
        options.availableMemory = {}; // nothing is kept
    const BookFile::EntriesRead read = BookFile::openEntries(path, sink, protection, password, prompts, options);
    const bool incomplete = read.outcome == BookFile::OpenOutcome::Incomplete;
    // An Incomplete read carries on: what was read is still written, and the exit code becomes 1
    // at the end.
    if (read.outcome != BookFile::OpenOutcome::Loaded && !incomplete)
        return 1;
    // A refused password shows in the read status, not in the outcome, so it is checked on its own
    // and ends with exit 1 before the array is closed.
    if (read.read.status == BookReadResult::Status::PasswordRefused) {
        printError(refusedMessage(password));
        return 1;
    }
    // finish() runs only when every entry was written; it closes the array and flushes the rest.
    // The error text is the device's first failure.
    const bool written = (sortType == 0 ? inFileOrder.ok() : sorted.writeTo(writer)) && writer.finish();
    if (!written) {
        printError(QStringLiteral("Unable to write the entries (%1).").arg(writer.errorText()));
        return 1;
    }
    // What could be read is out; a book read only in part is still a failure.
    return incomplete ? 1 : 0;
}

} // namespace

namespace CliCommands {

int run(const QStringList &arguments)
{
    // Exchange and print commands are dispatched before parse(), which would reject their command
    // names.
    if (ExchangeCommands::handles(arguments))
        return ExchangeCommands::run(arguments);
    if (PrintCommands::handles(arguments))
        return PrintCommands::run(arguments);
    const std::optional<Options> options = parse(arguments);
    if (!options) {
        // All three usage texts are printed together, so any usage error shows every command, and
        // exit code 2 marks it.
        QTextStream(stderr) << kUsage << ExchangeCommands::Usage << PrintCommands::Usage;
        return 2;
    }
    // Every remaining command builds a CliBook, which loads the settings and the log even for info
    // and dump, which then read the file themselves.
    CliSupport::CliBook book(options->password);
    const bool find = options->command == QLatin1String("find");
    // find lists TEXT before BOOK, so its book is the last file; info, dump and duplicates have
    // one file, and convert reads the first of its two.
    const QString &path = find ? options->files.back() : options->files.front(); // find TEXT BOOK
    if (options->command == QLatin1String("info") || options->command == QLatin1String("dump")) {
        // info and dump bypass the session's opening, so the opening is logged here by hand.
        book.log().add(LogMessages::openedBook(path)); // as opening the book always did
        return options->command == QLatin1String("info")
                   ? info(path, book.password(), book.prompts())
                   : dump(path, options->sortType, book.password(), book.prompts());
    }

    BookSession &session = book.session();
    const bool duplicates = options->command == QLatin1String("duplicates");
    if (!find && !duplicates) {
        // convert reports its own failures; only a refused password needs a message from here, and
        // every other failure is exit 1.
        switch (session.convert(path, options->files.at(1))) {
        case BookSession::ConvertResult::Converted:
            return 0;
        case BookSession::ConvertResult::PasswordRefused:
            printError(refusedMessage(book.password()));
            return 1;
        default:
            return 1; // already said why
        }
    }
    // find and duplicates need the whole book in memory; openBook has already printed the reason
    // when it fails.
    if (!book.open(path))
        return 1;
    if (duplicates)
        return DuplicatesCommand::run(session.book());
    // find sorts by the --sort type, or by last name when it is 0, then searches for
    // files.front(), the TEXT argument.
    session.book().sortBy(options->sortType != 0 ? options->sortType : SortKeys::LastName);
    return FindCommand::run(session.book(), options->files.front(), options->find);
}

} // namespace CliCommands
