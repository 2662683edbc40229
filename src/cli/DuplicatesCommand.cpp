/*
 * Prints the duplicate groups of an open book as a JSON array of arrays; each member carries its
 * position, its reason name and the full entry.
 */
#include "cli/DuplicatesCommand.h"

#include "cli/EntryJson.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "dedup/DuplicateFinder.h"

#include <QJsonArray>

namespace DuplicatesCommand {

int run(EntryList &book)
{
    // Sorting first fixes the positions the finder reports, and these index the book through at()
    // below.
    book.sortBy(SortKeys::LastName);
    QJsonArray groups;
    for (const DuplicateFinder::Group &group : DuplicateFinder::find(book)) {
        QJsonArray members;
        for (const DuplicateFinder::Member &member : group) {
            QJsonObject object;
            object.insert(QStringLiteral("position"), member.position);
            object.insert(QStringLiteral("reason"), DuplicateFinder::reasonName(member.reason));
            object.insert(QStringLiteral("entry"), entryToJson(*book.at(member.position)));
            members.append(object);
        }
        groups.append(members);
    }
    printJsonArray(groups);
    return 0;
}

} // namespace DuplicatesCommand
