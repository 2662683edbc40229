/*
 * Keeps the recent-files slots as fixed-size short strings, most recent first, shifting entries
 * down on insert and up on removal.
 */
#include "storage/ReopenList.h"

#include "core/StoredPath.h"

#include <cstring>

namespace ReopenList {

bool recordOpenedFile(Slots &slots, const QString &path)
{
    ShortString<255> entry;
    // Zeroed first so the slot holds no stray bytes after its path.
    std::memset(&entry, 0, sizeof entry);
    if (!StoredPath::store(entry, path))
        return false;

    int found = SlotCount - 1; // a new path pushes out the last slot
    for (int i = 0; i < SlotCount; ++i) {
        if (slots[i].bytes() == entry.bytes()) {
            found = i;
            break;
        }
    }
    // A path found at index 3 moves indices 0 to 2 down one and takes index 0; a new path pushes
    // index 9 out.
    for (int i = found; i > 0; --i)
        slots[i] = slots[i - 1];
    slots[0] = entry;
    return true;
}

QString slotPath(const Slots &slots, int slot)
{
    if (slot < 1 || slot > SlotCount)
        return {};
    return StoredPath::read(slots[slot - 1]);
}

void removeReopenSlot(Slots &slots, int slot)
{
    if (slot < 1 || slot > SlotCount)
        return;
    // Removing slot 3 moves indices 3 to 9 up one, then clears the last index.
    for (int i = slot - 1; i < SlotCount - 1; ++i)
        slots[i] = slots[i + 1];
    std::memset(&slots[SlotCount - 1], 0, sizeof slots[SlotCount - 1]);
}

} // namespace ReopenList
