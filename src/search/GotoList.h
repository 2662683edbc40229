#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class EntryList;
class SortCollator;

// The lists Go to offers: the dialog's list in the current order and the pop-up's groups by
// initial in last-name order. Entries without a display line are never listed.
namespace GotoList {

struct Listing
{
    QStringList lines;
    // The line of the last listed entry whose last and first names equal the current entry's,
    // or -1.
    int preselected = -1;
};
Listing dialogLines(const EntryList &book);

// Position of the first entry in the current order with this display line; 1 when none has it.
int positionOfLine(const EntryList &book, const QString &line);
// Position of the last such entry; 0 when none has it.
int lastPositionOfLine(const EntryList &book, const QString &line);

struct Group
{
    QChar initial; // the upper-cased first character of its lines
    QStringList lines;
};
// Groups in last-name order whatever the current order; `collator` makes the keys when the
// book is sorted otherwise.
std::vector<Group> popupGroups(const EntryList &book, const SortCollator &collator);

} // namespace GotoList
