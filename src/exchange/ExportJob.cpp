/*
 * Resolves a format name to an ExportFormat, builds the bookmark folder's time stamp, and sends
 * one request to the matching exporter. Delimited text, formatted text and the Netscape address
 * book are written through ExportFile::write with a writer lambda. The workbook, bookmarks,
 * Favorites and Eudora exports use their own entry points, which take the target path or folder.
 */
#include "exchange/ExportJob.h"

#include "exchange/DelimitedTextExport.h"
#include "exchange/EudoraNicknames.h"
#include "exchange/FavoritesExport.h"
#include "exchange/FormattedTextExport.h"
#include "exchange/NetscapeAddressBook.h"
#include "exchange/WorkbookExport.h"
#include "support/AnsiText.h"
#include "support/DateFormat.h"

#include <QDateTime>
#include <QLocale>
#include <array>
#include <utility>

namespace {

// One name for each of the nine formats, matched exactly.
const std::array<std::pair<const char *, ExportFormat>, 9> kNames = {{
    {"csv", ExportFormat::Csv},
    {"csv-headers", ExportFormat::CsvHeaders},
    {"text", ExportFormat::Text},
    {"text-headers", ExportFormat::TextHeaders},
    {"xlsx", ExportFormat::Workbook},
    {"netscape", ExportFormat::NetscapeAddressBook},
    {"bookmarks", ExportFormat::NetscapeBookmarks},
    {"favorites", ExportFormat::Favorites},
    {"eudora", ExportFormat::Eudora},
}};

} // namespace

namespace ExportJob {

// A linear, case-sensitive search; "CSV" or " csv" gives nullopt.
std::optional<ExportFormat> formatByName(QStringView name)
{
    for (const auto &[text, format] : kNames) {
        if (name == QLatin1StringView(text))
            return format;
    }
    return std::nullopt;
}

NetscapeBookmarks::Stamp stampNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The date uses the application's user date format and the time the default locale's long
    // format, both converted with Ansi::fromQString.
    return {Ansi::fromQString(DateText::format(now.date(), DateText::userFormat())),
            Ansi::fromQString(QLocale().toString(now.time(), QLocale::LongFormat))};
}

ExportResult run(const EntryList &book, const ExportRequest &r)
{
    switch (r.format) {
    case ExportFormat::Csv:
    case ExportFormat::CsvHeaders:
        // The two variants differ only in the header flag. The lambdas capture by reference, which
        // holds because ExportFile::write calls them before returning.
        return ExportFile::write(r.target, [&](QIODevice &out) {
            DelimitedTextExport::write(out, book, r.format == ExportFormat::CsvHeaders);
        });
    case ExportFormat::Text:
    case ExportFormat::TextHeaders:
        return ExportFile::write(r.target, [&](QIODevice &out) {
            FormattedTextExport::write(out, book, r.format == ExportFormat::TextHeaders);
        });
    case ExportFormat::Workbook:
        return WorkbookExport::writeFile(r.target, book);
    case ExportFormat::NetscapeAddressBook:
        return ExportFile::write(r.target, [&](QIODevice &out) { NetscapeAddressBook::write(out, book, r.userName); });
    case ExportFormat::NetscapeBookmarks:
        // Bookmarks take the folder name as stored bytes; Favorites and Eudora take it as a
        // QString.
        return NetscapeBookmarks::exportTo(r.target, book, Ansi::fromQString(r.folderName), r.stamp);
    case ExportFormat::Favorites:
        return FavoritesExport::exportTo(r.target, r.folderName, book);
    case ExportFormat::Eudora:
        return EudoraNicknames::exportTo(r.target, r.folderName, book);
    }
    // Reached only for a value outside the enumerators, for example one cast from an int.
    return ExportResult::failed(QStringLiteral("Unknown export."));
}

} // namespace ExportJob
