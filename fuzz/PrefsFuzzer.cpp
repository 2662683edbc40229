// Feeds arbitrary bytes to the settings file reader or the per-book preference reader, then
// writes what was read back out; a hostile file must never crash either.
#include "prefs/BookPreferencesFile.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
#if TELVANE_FUZZ_PREFS == 0
    ProgramSettings settings;
    ConfigFile::read(in, settings);
    ConfigFile::write(out, settings);
    if (out.size() != sizeof(TProgramSettings))
        __builtin_trap();
#else
    const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));
    TBookPreferences prefs = TBookPreferences::defaults(now);
    BookPreferencesFile::read(in, prefs);
    BookPreferencesFile::write(out, prefs, now);
    if (out.size() != sizeof(TBookPreferences))
        __builtin_trap();
#endif
    return 0;
}
