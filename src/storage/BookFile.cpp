#include "storage/BookFile.h"

#include "core/EntryList.h"
#include "core/UserPrompts.h"
#include "storage/BookVersion.h"
#include "storage/BookWriter.h"
#include "storage/CurrentBookReader.h"
#include "storage/LegacyBookReader.h"
#include "storage/Protection.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString BackupExtension = QStringLiteral(".bak");
const QString PartialSuffix = QStringLiteral(".partial");

const LegacyLayout *legacyLayoutFor(BookVersion::Kind kind)
{
    switch (kind) {
    case BookVersion::Kind::V221:
        return &LegacyLayouts::v221();
    case BookVersion::Kind::V200:
        return &LegacyLayouts::v200();
    case BookVersion::Kind::V113:
        return &LegacyLayouts::v113();
    case BookVersion::Kind::V100:
        return &LegacyLayouts::v100();
    case BookVersion::Kind::Dos:
        return &LegacyLayouts::dos();
    default:
        return nullptr;
    }
}

QString readErrorMessage(const QString &errorText)
{
    return QStringLiteral("The end of this file could not be read (%1).\r\nOnly the entries before it were loaded.")
        .arg(errorText);
}

// Puts the present content of `path` at `backup`, replacing an older backup only once the new
// one is complete. A hard link costs nothing however large the book is; a copy is the fallback.
bool makeBackup(const QString &path, const QString &backup)
{
    const QString source = QFileInfo(path).canonicalFilePath();
    if (source.isEmpty())
        return false;
    const QString partial = backup + PartialSuffix;
    QFile::remove(partial);
    const QByteArray partialName = QFile::encodeName(partial);
    const bool staged =
        ::link(QFile::encodeName(source).constData(), partialName.constData()) == 0 || QFile::copy(source, partial);
    if (staged && std::rename(partialName.constData(), QFile::encodeName(backup).constData()) == 0)
        return true;
    QFile::remove(partial);
    return false;
}

BookFile::SaveResult failed(const QString &errorText)
{
    BookFile::SaveResult result;
    result.ok = false;
    result.errorText = errorText;
    result.message = BookFile::saveFailedMessage(errorText);
    return result;
}

} // namespace

namespace BookFile {

OpenOutcome read(QIODevice &device, EntryList &list, Protection &protection, PasswordCheck &check, UserPrompts &prompts,
                 const BookLoadOptions &options)
{
    list.clear();
    list.clearModified();

    const BookVersion version = probeBookVersion(device);
    if (version.kind == BookVersion::Kind::Unreadable || !device.seek(0)) {
        prompts.inform(UnableToOpen);
        return OpenOutcome::Unreadable;
    }
    if (version.kind == BookVersion::Kind::LaterVersion) {
        prompts.inform(LaterVersionMessage);
        return OpenOutcome::LaterVersion;
    }

    BookReadResult result;
    if (version.kind == BookVersion::Kind::Current) {
        result = readCurrentBook(device, list, protection, check, options);
    } else {
        if (version.kind == BookVersion::Kind::Dos)
            prompts.inform(DosNotice);
        result = readLegacyBook(device, *legacyLayoutFor(version.kind), list, protection, options);
    }
    if (result.status == BookReadResult::Status::ReadError)
        prompts.inform(readErrorMessage(result.errorText));
    return OpenOutcome::Loaded;
}

OpenOutcome open(const QString &path, EntryList &list, Protection &protection, PasswordCheck &check,
                 UserPrompts &prompts, const BookLoadOptions &options)
{
    QFile file(path);
    // A file that does not open is probed as a closed device: unreadable.
    file.open(QIODevice::ReadOnly);
    return read(file, list, protection, check, prompts, options);
}

QString backupPathFor(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + BackupExtension;
}

QString saveFailedMessage(const QString &errorText)
{
    return QStringLiteral("Unable to save the Phone Book database.\r\nPlease make sure there is enough disk space "
                          "available, \r\nand that it is possible to write to this file.\r\n(") +
           errorText + QLatin1Char(')');
}

SaveResult save(const QString &path, const EntryList &list, const Protection &protection,
                const DateFormat &writerFormat, bool createBackup, const std::function<void(int percent)> &progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // Start writing back to disk while the rest is produced, so that the sync in commit() has
    // little left to wait for.
    const auto progressAndWriteBack = [&](int percent) {
        if (file.flush())
            ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
        if (progress)
            progress(percent);
    };
    const BookWriteResult written = writeBook(file, list, protection, writerFormat, progressAndWriteBack);
    if (!written.ok) {
        file.cancelWriting();
        return failed(written.errorText);
    }

    SaveResult result;
    const QString backup = backupPathFor(path);
    // A book that is itself named *.bak has no separate backup to keep.
    if (createBackup && QFileInfo::exists(path) &&
        QFileInfo(backup).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
        result.backupMade = makeBackup(path, backup);

    if (!file.commit())
        return failed(file.errorString());
    return result;
}

} // namespace BookFile
