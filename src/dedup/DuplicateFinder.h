#pragma once

#include <QString>
#include <vector>

class EntryList;

// Groups of entries that look alike, over the book's current order.
namespace DuplicateFinder {

enum class Reason
{
    Name,
    Email,
    Phone
};
QString reasonName(Reason reason); // "name", "email", "phone"

struct Member
{
    int position;  // 1-based, in the book's current order
    Reason reason; // the first kind of key it shares with another member
};
using Group = std::vector<Member>;

// Entries sharing a key end up in one group, and so do groups joined by another key. Groups
// come in the order of their first member; members in book order.
std::vector<Group> find(const EntryList &book);

} // namespace DuplicateFinder
