/*
 * Reads and writes the program settings file as one fixed-size record. read peeks the stored
 * version, picks a layout from the newest-first table, reads that many bytes, and copies the part
 * that layout holds over a default record. It then sets the live fonts either from the record or
 * from the defaults. readFile and load wrap read with an existence check and with moving
 * unreadable files aside. Writes go through recordToStore, either to a given device or atomically
 * to a path. Whatever read returns, the shared accent flag is applied again from the settings in
 * force when it leaves.
 */
#include "prefs/ConfigFile.h"

#include "prefs/RecordIo.h"
#include "prefs/StoredVersion.h"
#include "prefs/UnreadFile.h"
#include "support/RegularFile.h"

#include <QFile>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

// One readable layout: recordSize bytes are read from the file, the first heldBytes of them are
// copied into today's record, and hasFonts says whether the font blocks are among them. For
// "2.70", 5128 bytes are read but only the 5125 before CallLogFilename are copied; the last 3 are
// padding.
struct Layout
{
    const char *version;
    qint64 recordSize;
    std::size_t heldBytes; // the leading part of today's record it holds
    bool hasFonts;
};

// Newest first. Each earlier layout is a prefix of today's record, cut at a field boundary
// and padded to a multiple of 4 bytes.
constexpr Layout Layouts[] = {
    {"2.85", TProgramSettings::RecordSize, sizeof(TProgramSettings), true},
    {"2.80", 5640, offsetof(TProgramSettings, LabelFont), false},
    {"2.70", 5128, offsetof(TProgramSettings, CallLogFilename), false},
    {"2.10", 4612, offsetof(TProgramSettings, WWWBrowser), false},
    {"2.00", 4604, offsetof(TProgramSettings, BDayReminder), false},
};
// The index pick returns counts into AllVersions, so indices from here on are versions with no
// Layout entry (1.33 and older), and read treats them as unknown.
constexpr int KnownLayouts = static_cast<int>(std::size(Layouts));

// Layouts of their own, not read: such a file counts as absent.
const std::initializer_list<const char *> AllVersions = {"2.85", "2.80", "2.70", "2.10",
                                                         "2.00", "1.33", "1.21", "1.13"};

QString cannotRead(const QString &detail)
{
    return QStringLiteral("Input/output error: the settings file \"%1\" could not be read (%2). "
                          "The default settings are used.")
        .arg(QLatin1String(ConfigFile::FileName), detail);
}

} // namespace

PrefsResult ConfigFile::read(QIODevice &device, ProgramSettings &settings)
{
    // Whatever happens, the shared accent flag ends up matching the settings in force.
    struct AccentsAfterLoad
    {
        const ProgramSettings &settings;
        ~AccentsAfterLoad() { settings.applyConvertAccents(); }
    } accents{settings};

    // The version is peeked, not consumed, so the record read below starts at its length byte. A
    // stored "2.75" is below "2.80" but not below "2.70", giving index 2; one above "2.85" gives 0
    // and is read as today's layout.
    const int index = StoredVersion::pick(StoredVersion::peek(device), AllVersions);
    if (index < 0 || index >= KnownLayouts)
        return PrefsResult::failure(PrefsResult::Code::UnknownLayout,
                                    QStringLiteral("Note: the settings file \"%1\" was written by an earlier version "
                                                   "whose settings cannot be read. The default settings are used.")
                                        .arg(QLatin1String(FileName)));

    const Layout &layout = Layouts[index];
    QString error;
    const std::optional<QByteArray> stored = RecordIo::readRecord(device, layout.recordSize, &error);
    if (!stored)
        return PrefsResult::failure(PrefsResult::Code::ReadError, cannotRead(error));

    // Starting from the defaults lets every field an earlier layout lacks keep its default value.
    TProgramSettings record = TProgramSettings::defaults();
    std::memcpy(&record, stored->constData(), layout.heldBytes);
    record.forEachString([](auto &s) { RecordIo::clampLength(s); });
    RecordIo::setVersion(record.Version, "2.85");

    // The settings are changed only here, after every check has passed. The fonts then follow the
    // record just stored, and older layouts take the default fonts in the colours they held.
    settings.record = record;
    if (layout.hasFonts)
        settings.setFontsFromRecord();
    else
        settings.setDefaultFonts();
    return PrefsResult::success();
}

PrefsResult ConfigFile::readFile(const QString &path, ProgramSettings &settings)
{
    if (!QFile::exists(path))
        return PrefsResult::failure(PrefsResult::Code::NotFound,
                                    QStringLiteral("The settings file \"%1\" does not exist.").arg(path));
    QFile file;
    QString error;
    if (!RegularFile::openForReading(file, path, &error))
        return PrefsResult::failure(PrefsResult::Code::OpenError, cannotRead(error));
    return read(file, settings);
}

PrefsResult ConfigFile::load(const QString &path, ProgramSettings &settings, bool *mustKeep)
{
    *mustKeep = false;
    PrefsResult result = readFile(path, settings);
    // A missing file is not an error at start-up, and the settings stay as they were. An OpenError
    // is returned as it is, without moving the file.
    if (result.code == PrefsResult::Code::NotFound)
        return PrefsResult::success();
    if (result.code != PrefsResult::Code::UnknownLayout && result.code != PrefsResult::Code::ReadError)
        return result;
    // Only an unknown layout or a short or failed read gets here; the file is moved aside and the
    // outcome's notice is appended to the message.
    const UnreadFile::Outcome kept = UnreadFile::moveAside(path);
    *mustKeep = !kept.moved;
    result.message += QLatin1Char(' ') + kept.notice;
    return result;
}

PrefsResult ConfigFile::write(QIODevice &device, const ProgramSettings &settings)
{
    const TProgramSettings record = settings.recordToStore();
    QString error;
    if (!RecordIo::writeRecord(device, QByteArrayView(reinterpret_cast<const char *>(&record), sizeof record), &error))
        return PrefsResult::failure(
            PrefsResult::Code::WriteError,
            QStringLiteral("Input/output error: the settings could not be written (%1).").arg(error));
    return PrefsResult::success();
}

PrefsResult ConfigFile::writeFile(const QString &path, const ProgramSettings &settings)
{
    const TProgramSettings record = settings.recordToStore();
    QString error;
    if (!RecordIo::saveAtomically(path, QByteArrayView(reinterpret_cast<const char *>(&record), sizeof record), &error))
        return PrefsResult::failure(PrefsResult::Code::WriteError,
                                    QStringLiteral("Input/output error: the settings could not be written to "
                                                   "\"%1\" (%2). The previous file is unchanged.")
                                        .arg(path, error));
    return PrefsResult::success();
}
