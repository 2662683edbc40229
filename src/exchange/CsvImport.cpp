/*
 * Turns a scanned table into the entries of a new book, and proposes a column mapping from the
 * first line's headings. finish resolves the mapping to column and field pairs with targetsOf,
 * builds one entry per line from a copy of the book's default entry, converts each cell to the
 * book's single-byte text and hands the finished chain to ImportIntoNewBook, which was started
 * before any entry was made. mappingFromHeadings only reads the table, so it can run first to fill
 * the mapping that finish takes.
 */
#include "exchange/CsvImport.h"

#include "app/BookSession.h"
#include "core/EntryFields.h"
#include "core/SortKeys.h"
#include "exchange/CsvText.h"
#include "exchange/ImportDestinations.h"
#include "exchange/ImportIntoNewBook.h"
#include "history/BookChange.h"

#include <optional>
#include <set>

namespace {

// One mapped column and the field it feeds.
struct Target
{
    int column;
    FieldId field;
};

// Columns past the end of either the mapping or the table are ignored, and so is any index outside
// 1 to Count − 1, so an unmapped column yields no target.
std::vector<Target> targetsOf(const CsvTable &table, const std::vector<int> &mapping)
{
    std::vector<Target> targets;
    const auto destinations = ImportDestinations::all();
    const size_t count = std::min(mapping.size(), static_cast<size_t>(table.columnCount()));
    for (size_t c = 0; c < count; ++c) {
        const int index = mapping[c];
        if (index > 0 && index < ImportDestinations::Count)
            targets.push_back({static_cast<int>(c), *destinations[static_cast<size_t>(index)].field});
    }
    return targets;
}

} // namespace

namespace CsvImport {

QString Summary::text() const
{
    // For 1 entry and 0 changed fields this gives "Imported 1 entry; 0 fields had characters that
    // were replaced."
    return QStringLiteral("Imported %1 %2; %3 %4 characters that were replaced.")
        .arg(entries)
        .arg(entries == 1 ? QStringLiteral("entry") : QStringLiteral("entries"))
        .arg(changedFields)
        .arg(changedFields == 1 ? QStringLiteral("field had") : QStringLiteral("fields had"));
}

Summary finish(BookSession &session, const CsvTable &table, const std::vector<int> &mapping, bool skipFirstLine,
               bool undoable)
{
    std::optional<BookChange> change = ImportIntoNewBook::start(session, undoable);
    const TPhoneBookEntry defaults = session.bookPreferences().DefaultEntry.copyWithoutReserved();
    const std::vector<Target> targets = targetsOf(table, mapping);

    Summary summary;
    EntryList::Chain chain;
    std::set<FieldId> filled;
    for (int line = skipFirstLine ? 1 : 0; line < table.lineCount(); ++line) {
        // Added entries go first in the file, as the add command puts them.
        TPhoneBookEntry &entry = chain.emplace_front(defaults);
        filled.clear();
        for (const Target &target : targets) {
            const QString cell = table.cell(line, target.column);
            // An empty cell leaves the field as it is, so a field whose mapped cells are all empty
            // keeps the default entry's value.
            if (cell.isEmpty())
                continue;
            bool changed = false;
            const int width = EntryFields::field(target.field).width;
            // The cell is cut to the field's width before conversion and the result is cut again
            // afterwards, since one character can become several bytes (a ligature becomes "fi").
            // changedFields counts each cell that needed a replacement.
            const QByteArray stored = CsvText::toStored(QStringView(cell).left(width), &changed);
            summary.changedFields += changed ? 1 : 0;
            // The first text a field receives replaces the book's default value ("http://"
            // before an imported address would spoil it); later columns are appended.
            QByteArray value = filled.insert(target.field).second
                                   ? QByteArray()
                                   : EntryFields::bytes(entry, target.field).toByteArray();
            value += stored.left(width);
            EntryFields::setBytes(entry, target.field, value);
        }
        ++summary.entries;
    }
    ImportIntoNewBook::finish(session, change, std::move(chain));
    return summary;
}

std::vector<int> mappingFromHeadings(const CsvTable &table)
{
    std::vector<int> mapping(static_cast<size_t>(table.columnCount()), ImportDestinations::Ignore);
    if (table.rows.empty())
        return mapping;
    std::set<int> taken;
    for (int c = 0; c < table.columnCount(); ++c) {
        const int destination = ImportDestinations::fromHeading(table.cell(0, c));
        if (destination != ImportDestinations::Ignore && taken.insert(destination).second)
            mapping[static_cast<size_t>(c)] = destination;
    }
    return mapping;
}

} // namespace CsvImport
