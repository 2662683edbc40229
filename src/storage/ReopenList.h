#pragma once

#include "core/ShortString.h"

#include <QString>

// The ten most recently opened files, slot 1 (index 0) the most recent; `QuickOpen` of the
// program settings.
namespace ReopenList {

constexpr int SlotCount = 10;
constexpr int SlotBytes = 255;
using Slots = ShortString<SlotBytes>[SlotCount];

// Moves the path to the top. Paths are compared exactly (case included); when the path is new,
// the last slot's path is dropped. Slots hold the file system's bytes of the path; a path
// whose bytes do not fit a slot is not recorded and the list stays as it was (false).
bool recordOpenedFile(Slots &slots, const QString &path);
// The path in 1-based slot `slot`; empty when the slot is.
QString slotPath(const Slots &slots, int slot);
// Removes 1-based slot `slot`, closing the gap; the last slot becomes empty.
void removeReopenSlot(Slots &slots, int slot);

} // namespace ReopenList

using ReopenList::recordOpenedFile;
using ReopenList::removeReopenSlot;
using ReopenList::slotPath;
