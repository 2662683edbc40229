#pragma once

#include "core/ShortString.h"

#include <QString>

// The ten most recently opened files, slot 1 (index 0) the most recent; `QuickOpen` of the
// program settings.
namespace ReopenList {

constexpr int SlotCount = 10;
using Slots = ShortString<255>[SlotCount];

// Moves the path to the top. Paths are compared exactly (case included); when the path is new,
// the last slot's path is dropped.
void recordOpenedFile(Slots &slots, const QString &path);
// Removes 1-based slot `slot`, closing the gap; the last slot becomes empty.
void removeReopenSlot(Slots &slots, int slot);

} // namespace ReopenList

using ReopenList::recordOpenedFile;
using ReopenList::removeReopenSlot;
