#include "support/AtomicFile.h"

#include "support/FileOps.h"
#include "support/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 CopyBlock = 1 << 20;

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

// The fixed scratch name for `path`: hidden, in the same folder, so the rename stays on one
// file system and a later save finds it again.
QString scratchNameFor(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return path.left(slash + 1) + QLatin1Char('.') + path.mid(slash + 1) + QStringLiteral(".tmp");
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Removes what an interrupted save left; a missing file is what we hope for.
bool removeLeftover(const QString &path, int *err)
{
    if (::unlink(nativeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    *err = errno;
    return false;
}

int createExclusive(const QString &path, mode_t mode)
{
    return ::open(nativeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool writeFully(FileOps &ops, int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ops.write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC; // a write that makes no progress will not make any later
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// A copy of `source` at `destination` (which must not exist), synced.
bool copyFile(FileOps &ops, const QString &source, const QString &destination)
{
    const int in = ::open(nativeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = createExclusive(destination, 0600);
    bool ok = out >= 0;
    QByteArray block(CopyBlock, Qt::Uninitialized);
    while (ok) {
        const ssize_t n = ::read(in, block.data(), static_cast<size_t>(block.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeFully(ops, out, block.constData(), n);
    }
    ok = ok && ops.dataSync(out) == 0;
    ::close(in);
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    return ok;
}

} // namespace

AtomicFile::AtomicFile(const QString &path) : m_path(path) {}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::fail(const QString &why)
{
    setErrorString(why);
    return false;
}

bool AtomicFile::failWithErrno(const QString &what)
{
    const QString cause = RegularFile::systemError(errno);
    return fail(what.isEmpty() ? cause : QStringLiteral("%1: %2").arg(what, cause));
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ~(WriteOnly | Truncate | Unbuffered)) != 0 || !(mode & WriteOnly))
        return fail(QStringLiteral("An atomic file is only opened once, for writing"));

    const RegularFile::Target target = RegularFile::resolve(m_path);
    if (!target.ok())
        return fail(target.error);
    m_target = target.path;
    m_targetExists = target.exists;
    // Renaming over a file needs only the folder's permission; a file its owner made read-only
    // (or one this user may not write) stays as it is, as a plain write would leave it.
    if (m_targetExists &&
        ((target.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(nativeName(m_target).constData(), W_OK) != 0))
        return fail(QStringLiteral("\"%1\": %2").arg(m_target, RegularFile::systemError(EACCES)));
    m_temp = scratchNameFor(m_target);

    m_backupTarget.clear();
    if (!m_backupPath.isEmpty() && m_targetExists) {
        const RegularFile::Target backup = RegularFile::resolve(m_backupPath);
        if (!backup.ok())
            return fail(backup.error);
        // A file that is its own backup has no separate copy to keep.
        if (backup.path != m_target) {
            m_backupTarget = backup.path;
            m_staged = scratchNameFor(m_backupTarget);
        }
    }

    int err = 0;
    if (!removeLeftover(m_temp, &err) || (!m_staged.isEmpty() && !removeLeftover(m_staged, &err))) {
        errno = err;
        return failWithErrno(QString());
    }
    m_fd = createExclusive(m_temp, 0666); // the umask applies, as for any new file
    if (m_fd < 0)
        return failWithErrno(QString());
    m_tempExists = true;
    if (m_targetExists)
        ::fchmod(m_fd, target.mode); // the new content keeps the file's permissions
    m_writeFailed = false;
    m_backupMade = false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || m_writeFailed)
        return -1;
    if (!writeFully(FileOps::instance(), m_fd, data, size)) {
        m_writeFailed = true;
        failWithErrno(QString());
        return -1;
    }
    return size;
}

void AtomicFile::stageBackup()
{
    FileOps &ops = FileOps::instance();
    // A hard link costs nothing however large the file; a copy is the fallback where links
    // are not possible.
    const bool staged = ops.link(nativeName(m_target).constData(), nativeName(m_staged).constData()) == 0 ||
                        copyFile(ops, m_target, m_staged);
    if (!staged)
        removeStaged();
}

void AtomicFile::removeStaged()
{
    if (!m_staged.isEmpty())
        ::unlink(nativeName(m_staged).constData());
}

bool AtomicFile::syncFolderOf(const QString &path)
{
    const int fd = ::open(nativeName(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failWithErrno(QStringLiteral("Syncing the folder"));
    const int synced = FileOps::instance().syncFolder(fd);
    const int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; there is nothing more to wait for.
    if (synced != 0 && err != EINVAL && err != ENOTSUP) {
        errno = err;
        return failWithErrno(QStringLiteral("Syncing the folder"));
    }
    return true;
}

bool AtomicFile::commit()
{
    if (m_fd < 0)
        return fail(QStringLiteral("Nothing to commit"));
    if (m_writeFailed) {
        const QString why = errorString();
        discard();
        return fail(why);
    }
    FileOps &ops = FileOps::instance();
    if (ops.dataSync(m_fd) != 0) {
        failWithErrno(QStringLiteral("Syncing the file"));
        const QString why = errorString();
        discard();
        return fail(why);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        failWithErrno(QString());
        const QString why = errorString();
        discard();
        return fail(why);
    }

    const bool withBackup = !m_backupTarget.isEmpty();
    if (withBackup)
        stageBackup();
    if (ops.rename(nativeName(m_temp).constData(), nativeName(m_target).constData()) != 0) {
        failWithErrno(QString());
        const QString why = errorString();
        removeStaged();
        discard();
        return fail(why);
    }
    m_tempExists = false;
    QIODevice::close();
    if (withBackup) {
        m_backupMade = ops.rename(nativeName(m_staged).constData(), nativeName(m_backupTarget).constData()) == 0;
        if (!m_backupMade)
            removeStaged();
    }
    bool synced = syncFolderOf(m_target);
    if (withBackup && folderOf(m_backupTarget) != folderOf(m_target))
        synced = syncFolderOf(m_backupTarget) && synced;
    return synced;
}

void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_tempExists) {
        ::unlink(nativeName(m_temp).constData());
        m_tempExists = false;
    }
    if (QIODevice::isOpen())
        QIODevice::close();
}
