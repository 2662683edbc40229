#pragma once

#include "exchange/ExportFile.h"
#include "exchange/NetscapeBookmarks.h"

#include <QByteArray>
#include <QString>
#include <optional>

class EntryList;

// One export of the open book, as a dialog or telvane-cli asks for it.
enum class ExportFormat
{
    Csv,
    CsvHeaders,
    Text,
    TextHeaders,
    Workbook,
    NetscapeAddressBook,
    NetscapeBookmarks,
    Favorites,
    Eudora,
};

struct ExportRequest
{
    ExportFormat format = ExportFormat::Csv;
    // The file written, or the folder for Favorites (its parent) and Eudora (the client's directory).
    QString target;
    QString folderName;             // the export folder setting
    QByteArray userName;            // the address book's heading, stored text
    NetscapeBookmarks::Stamp stamp; // when the bookmark folder was made
};

namespace ExportJob {

// "csv", "csv-headers", "text", "text-headers", "xlsx", "netscape", "bookmarks", "favorites", "eudora".
std::optional<ExportFormat> formatByName(QStringView name);
// Now, in the user's short date and long time formats.
NetscapeBookmarks::Stamp stampNow();
// Walks the book in its current order.
ExportResult run(const EntryList &book, const ExportRequest &request);

} // namespace ExportJob
