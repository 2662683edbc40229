/*
 * Keeps file access to regular files. resolve follows symbolic links by hand, one lstat and
 * readlink per hop, to find the file a save must write and whether it exists. openRegular opens
 * without blocking, checks the opened descriptor with fstat, and only then hands it to a QFile.
 * Both build refusal texts with notAFile and system texts with systemError, so a caller gets a
 * message either way.
 */
#include "support/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40; // as the kernel allows

QString notAFile(const QString &path, mode_t mode)
{
    const char *kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "not a file";
    return QStringLiteral("\"%1\" is %2, not a regular file").arg(path, QLatin1String(kind));
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // Folder a relative link target is resolved against: "/a/b" gives "/a", "/b" gives "/" and "b"
    // gives ".", so a link "b" pointing to "c" becomes "./c".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

namespace RegularFile {

Target resolve(const QString &path)
{
    Target target;
    QByteArray current = QFile::encodeName(path);
    // Runs MaxLinkHops + 1 times, so a chain of that many links still resolves; a longer chain or
    // a loop falls through to the ELOOP error below.
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat st
        {
        };
        if (::lstat(current.constData(), &st) != 0) {
            if (errno != ENOENT) {
                target.error = QStringLiteral("\"%1\": %2").arg(path, systemError(errno));
                return target;
            }
            // A missing path is no error: exists stays false and path is where the new file will
            // go, the link's target for a dangling link.
            target.path = QFile::decodeName(current); // a new file, or a link to one
            return target;
        }
        if (S_ISLNK(st.st_mode)) {
            // st_size + 1 leaves room to see that the whole target fits; 4096 covers links whose
            // size is reported as 0.
            QByteArray link(st.st_size > 0 ? st.st_size + 1 : 4096, Qt::Uninitialized);
            const ssize_t n = ::readlink(current.constData(), link.data(), static_cast<size_t>(link.size()));
            if (n < 0) {
                target.error = QStringLiteral("\"%1\": %2").arg(path, systemError(errno));
                return target;
            }
            // readlink adds no terminator and returns the byte count, so the buffer is cut to it.
            link.truncate(n);
            current = link.startsWith('/') ? link : folderOf(current) + '/' + link;
            continue;
        }
        target.path = QFile::decodeName(current);
        if (!S_ISREG(st.st_mode)) {
            target.error = notAFile(target.path, st.st_mode);
            return target;
        }
        target.exists = true;
        target.mode = st.st_mode & 07777;
        return target;
    }
    target.error = QStringLiteral("\"%1\": %2").arg(path, systemError(ELOOP));
    return target;
}

bool openRegular(QFile &file, const QString &path, int flags, QIODevice::OpenMode mode, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Non-blocking, so that opening a FIFO returns at once; it is refused just below.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(systemError(errno));
    struct stat st
    {
    };
    // fstat on the descriptor checks the object actually opened, not what the path names at a
    // later moment.
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(systemError(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(notAFile(path, st.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile owns the descriptor from here on; only when this open fails
    // is it closed by hand.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

bool openForReading(QFile &file, const QString &path, QString *error)
{
    return openRegular(file, path, O_RDONLY, QIODevice::ReadOnly, error);
}

bool openForAppending(QFile &file, const QString &path, QString *error)
{
    return openRegular(file, path, O_WRONLY | O_APPEND | O_CREAT, QIODevice::WriteOnly | QIODevice::Append, error);
}

QString systemError(int errnum)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    // strerrordesc_np, present from glibc 2.32 on, gives the untranslated text; otherwise
    // strerror, which may follow the locale.
    if (const char *text = ::strerrordesc_np(errnum))
        return QString::fromLatin1(text);
#endif
    return QString::fromLocal8Bit(std::strerror(errnum));
}

} // namespace RegularFile
