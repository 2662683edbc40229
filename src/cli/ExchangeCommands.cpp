/*
 * Runs the import-csv, import-vcard and export commands of the tool. Each command parses its own
 * arguments and returns the usage text with code 2 on any mistake. The imports read the source,
 * fill a new book through a CliBook session that has no password and save it to OUT. Export opens
 * an existing book, sorts it and writes it either as vCard or through ExportJob. Import summaries
 * and every error go to stderr.
 */
#include "cli/ExchangeCommands.h"

#include "app/BookSession.h"
#include "cli/CliSupport.h"
#include "core/SortKeys.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvScan.h"
#include "exchange/ExportJob.h"
#include "exchange/ImportDestinations.h"
#include "exchange/VCardExport.h"
#include "exchange/VCardImport.h"
#include "platform/SystemInfo.h"
#include "prefs/ProgramSettings.h"
#include "support/AnsiText.h"

#include <QTextStream>
#include <optional>

namespace {

// Exit codes as in CliCommands: 0 done, 1 failed with the reason on stderr, 2 a usage error.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int usage()
{
    QTextStream(stderr) << ExchangeCommands::Usage;
    return kUsage;
}

using CliSupport::CliBook;
using CliSupport::printError;

// --- import-csv ------------------------------------------------------------------------------

struct ImportOptions
{
    QChar delimiter = QLatin1Char(',');
    bool header = false;
    bool autoMap = false;
    std::vector<std::pair<int, int>> map; // 1-based column, destination index
    QString in;
    QString out;
};

// Takes "auto" or a comma list of COL=DEST pairs; "2=5" maps column 2 to whatever destination
// byIndexOrName finds for 5, by index or by name.
bool parseMap(const QString &text, ImportOptions &options)
{
    if (text == QLatin1String("auto")) {
        options.autoMap = true;
        return true;
    }
    for (const QString &item : text.split(QLatin1Char(','))) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // eq is -1 when there is no '=' and 0 when the column number is missing, as in "=5"; both
        // are usage errors.
        if (eq <= 0)
            return false;
        bool ok = false;
        const int column = item.left(eq).toInt(&ok);
        const std::optional<int> destination = ImportDestinations::byIndexOrName(QStringView(item).mid(eq + 1));
        // Column numbers start at 1; whether the column exists in the file is checked only after
        // the scan.
        if (!ok || column < 1 || !destination)
            return false;
        options.map.emplace_back(column, *destination);
    }
    return !options.map.empty();
}

std::optional<ImportOptions> parseImport(const QStringList &args)
{
    ImportOptions options;
    QStringList files;
    bool mapped = false;
    for (int i = 2; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--delimiter") && i + 1 < args.size()) {
            const QString value = args[++i];
            if (!value.isEmpty()) // an empty box keeps the comma
                options.delimiter = value.front();
        } else if (arg == QLatin1String("--header")) {
            options.header = true;
        } else if (arg == QLatin1String("--map") && i + 1 < args.size() && !mapped) {
            mapped = true;
            if (!parseMap(args[++i], options))
                return std::nullopt;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            files << arg;
        }
    }
    // --map is required, and auto needs --header because it maps from the column headings.
    if (!mapped || files.size() != 2 || (options.autoMap && !options.header))
        return std::nullopt;
    options.in = files[0];
    options.out = files[1];
    return options;
}

int importCsv(const QStringList &args)
{
    const std::optional<ImportOptions> options = parseImport(args);
    if (!options)
        return usage();
    const CsvScan::FileResult scanned = CsvScan::scanFile(options->in, options->delimiter);
    if (!scanned.ok) {
        printError(scanned.message);
        return kFailed;
    }
    const CsvTable &table = scanned.table;
    // Every column starts as Ignore. auto replaces the whole vector, and explicit pairs overwrite
    // single columns; since only one --map is taken, the two never mix.
    std::vector<int> mapping(static_cast<size_t>(table.columnCount()), ImportDestinations::Ignore);
    if (options->autoMap)
        mapping = CsvImport::mappingFromHeadings(table);
    for (const auto &[column, destination] : options->map) {
        // columnCount comes from the first line, so a column beyond it is refused before column -
        // 1 indexes mapping.
        if (column > table.columnCount()) {
            printError(QStringLiteral("Column %1 is not in %2, whose first line has %3 fields.")
                           .arg(column)
                           .arg(options->in)
                           .arg(table.columnCount()));
            return kFailed;
        }
        mapping[static_cast<size_t>(column - 1)] = destination;
    }

    // No password is given: the imported book is new and is written to OUT through the session's
    // saveTo.
    CliBook context(std::nullopt);
    const CsvImport::Summary summary = CsvImport::finish(context.session(), table, mapping, options->header);
    const BookFile::SaveResult saved = context.session().saveTo(options->out);
    if (!saved.ok) {
        printError(saved.message);
        return kFailed;
    }
    // The summary goes to stderr like the errors, so stdout stays empty.
    printError(summary.text());
    return kDone;
}

// --- import-vcard ---------------------------------------------------------------------------

int importVCard(const QStringList &args)
{
    // Exactly IN and OUT, and neither may look like an option.
    if (args.size() != 4 || args[2].startsWith(QLatin1String("--")) || args[3].startsWith(QLatin1String("--")))
        return usage();
    const VCardImport::FileResult read = VCardImport::readFile(args[2]);
    if (!read.ok) {
        printError(read.message);
        return kFailed;
    }
    CliBook context(std::nullopt);
    const VCardImport::Summary summary = VCardImport::finish(context.session(), read.read);
    const BookFile::SaveResult saved = context.session().saveTo(args[3]);
    if (!saved.ok) {
        printError(saved.message);
        return kFailed;
    }
    printError(summary.text());
    return kDone;
}

// --- export ----------------------------------------------------------------------------------

struct ExportOptions
{
    ExportFormat format = ExportFormat::Csv;
    std::optional<VCardExport::Version> vcard;
    int sortType = SortKeys::LastName;
    std::optional<QString> password;
    std::optional<QString> folderName;
    QString book;
    QString out;
};

std::optional<ExportOptions> parseExport(const QStringList &args)
{
    ExportOptions options;
    QStringList files;
    bool formatGiven = false;
    for (int i = 2; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--format") && hasValue) {
            const QString name = args[++i];
            // formatByName is asked about every name, but vcard3 and vcard4 are handled first and
            // set only the vCard version, leaving format at its default.
            const std::optional<ExportFormat> format = ExportJob::formatByName(name);
            if (name == QLatin1String("vcard3") || name == QLatin1String("vcard4"))
                options.vcard = name == QLatin1String("vcard3") ? VCardExport::Version::V3 : VCardExport::Version::V4;
            else if (!format)
                return std::nullopt;
            else
                options.format = *format;
            formatGiven = true;
        } else if (arg == QLatin1String("--sort") && hasValue) {
            bool ok = false;
            options.sortType = args[++i].toInt(&ok);
            // The sort type must be a valid SortKeys value; without --sort the book is sorted by
            // last name.
            if (!ok || !SortKeys::isValid(options.sortType))
                return std::nullopt;
        } else if (arg == QLatin1String("--password") && hasValue) {
            options.password = args[++i];
        } else if (arg == QLatin1String("--folder-name") && hasValue) {
            options.folderName = args[++i];
        } else if (arg.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            files << arg;
        }
    }
    if (!formatGiven || files.size() != 2)
        return std::nullopt;
    options.book = files[0];
    options.out = files[1];
    return options;
}

int exportBook(const QStringList &args)
{
    const std::optional<ExportOptions> options = parseExport(args);
    if (!options)
        return usage();
    // The given password opens a protected book; openBook prints the reason when opening fails.
    CliBook context(options->password);
    if (!context.open(options->book))
        return kFailed;
    BookSession &session = context.session();
    session.book().sortBy(options->sortType);
    // vCard output uses its own writer and the book's preferences; every other format goes through
    // an ExportRequest.
    if (options->vcard) {
        const ExportResult written =
            VCardExport::exportTo(options->out, session.book(), *options->vcard, session.bookPreferences());
        if (!written.ok)
            printError(written.message);
        return written.ok ? kDone : kFailed;
    }

    ExportRequest request;
    request.format = options->format;
    request.target = options->out;
    // --folder-name overrides the export folder name from the settings.
    request.folderName = options->folderName.value_or(context.settings().record.ExportFolderName.text());
    request.userName = Ansi::fromQString(SystemInfo::userFullName());
    request.stamp = ExportJob::stampNow();
    const ExportResult result = ExportJob::run(session.book(), request);
    if (!result.ok) {
        printError(result.message);
        return kFailed;
    }
    return kDone;
}

} // namespace

namespace ExchangeCommands {

const char *const Usage =
    "       telvane-cli import-csv [--delimiter C] [--header] (--map COL=DEST[,COL=DEST...] | --map auto) IN.csv "
    "OUT.kxd\n"
    "       telvane-cli import-vcard IN.vcf OUT.kxd\n"
    "       telvane-cli export --format F [--sort N] [--password PW] [--folder-name NAME] BOOK OUT\n"
    "         F: csv, csv-headers, text, text-headers, xlsx, netscape, bookmarks, favorites, eudora, vcard3, vcard4\n";

// Checks only the command name. run() relies on this and reads arguments[1] without a size check.
bool handles(const QStringList &arguments)
{
    return arguments.size() >= 2 &&
           (arguments[1] == QLatin1String("import-csv") || arguments[1] == QLatin1String("import-vcard") ||
            arguments[1] == QLatin1String("export"));
}

int run(const QStringList &arguments)
{
    if (arguments[1] == QLatin1String("import-vcard"))
        return importVCard(arguments);
    // Anything that is not one of the two imports is export, since handles() admits only these
    // three names.
    return arguments[1] == QLatin1String("import-csv") ? importCsv(arguments) : exportBook(arguments);
}

} // namespace ExchangeCommands
