/*
 * Moves an unreadable preferences file out of the way by renaming it to the first free
 * "<name>.old" variant, and reports the result as an Outcome with a sentence for the user. The
 * rename is the only change made on disk, so if it fails the original stays in place.
 */
#include "prefs/UnreadFile.h"

#include <QFile>
#include <QFileInfo>

namespace UnreadFile {

namespace {

constexpr int MaxCopies = 99;

// With path "book.ini", n = 1 gives "book.ini.old" and n = 3 gives "book.ini.old.3".
QString candidate(const QString &path, int n)
{
    const QString old = path + QStringLiteral(".old");
    return n == 1 ? old : old + QLatin1Char('.') + QString::number(n);
}

} // namespace

Outcome moveAside(const QString &path)
{
    Outcome outcome;
    QFile file(path);
    // Names are tried in order from n = 1 up to MaxCopies. A name is skipped if it exists or is a
    // dangling symlink, so an earlier copy is never overwritten.
    for (int n = 1; n <= MaxCopies; ++n) {
        const QString target = candidate(path, n);
        // QFile::rename never replaces an existing file; a name taken since the check just
        // moves on to the next one.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (file.rename(target)) {
            outcome.moved = true;
            outcome.keptAs = target;
            outcome.notice = QStringLiteral("The file is kept as \"%1\".").arg(target);
            return outcome;
        }
        // The rename failed because this name was taken after the check, so the next name is
        // tried. Any other failure ends the search.
        if (QFileInfo::exists(target))
            continue;
        break;
    }
    // If the file reports no error text, the reason given is "no free name". On this path moved
    // stays false and keptAs stays empty.
    const QString reason = file.errorString().isEmpty() ? QStringLiteral("no free name") : file.errorString();
    outcome.notice =
        QStringLiteral(
            "The file could not be kept under another name (%1); it is left as it is and nothing is written over it.")
            .arg(reason);
    return outcome;
}

} // namespace UnreadFile
