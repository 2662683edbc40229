/*
 * Reads /proc/meminfo once, turns MemAvailable and SwapFree from kB into bytes with meminfoValue,
 * adds them and caps the sum at the RLIMIT_AS soft limit.
 */
#include "support/SystemMemory.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <sys/resource.h>

namespace {

// A "Name:   1234 kB" line of /proc/meminfo, in bytes; -1 when the line is missing.
qint64 meminfoValue(const QByteArray &meminfo, const QByteArray &name)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        // The first word after "Name:" is the number: "MemAvailable:  4000 kB" gives 4000 × 1024 =
        // 4 096 000.
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 kib = parts.value(0).toLongLong(&ok);
        return ok ? kib * 1024 : -1;
    }
    return -1;
}

} // namespace

namespace SystemMemory {

qint64 availableBytes()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray meminfo = file.readAll();
    const qint64 available = meminfoValue(meminfo, "MemAvailable");
    if (available < 0)
        return -1;
    // Missing swap counts as 0: 4 096 000 available plus 1 024 000 swap gives 5 120 000, which an
    // address-space limit of 2 000 000 cuts to 2 000 000.
    qint64 total = available + std::max<qint64>(meminfoValue(meminfo, "SwapFree"), 0);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        total = std::min<qint64>(total, static_cast<qint64>(limit.rlim_cur));
    return total;
}

} // namespace SystemMemory
