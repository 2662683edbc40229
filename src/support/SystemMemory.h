#pragma once

#include <QtGlobal>

namespace SystemMemory {

// The memory a program can still take without others being pushed out: what the system calls
// available plus free swap, held to this process's own address-space limit. -1 when unknown.
qint64 availableBytes();

} // namespace SystemMemory
