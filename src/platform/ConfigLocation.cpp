/*
 * Chooses the configuration folder by precedence (override, then a writable program folder, then a
 * folder under the user's configuration base) and builds the file path from it. The parameterised
 * folder() makes the choice, and the one without parameters feeds it from the environment, Qt and
 * the file system.
 */
#include "platform/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ConfigLocation {

QString folder(const QString &overrideDir, const QString &programDir, bool programDirWritable,
               const QString &userConfigBase)
{
    if (!overrideDir.isEmpty())
        return QDir::cleanPath(overrideDir);
    if (programDirWritable && !programDir.isEmpty())
        return QDir::cleanPath(programDir);
    // Without a home folder there is nowhere better than the program's own.
    if (userConfigBase.isEmpty())
        return QDir::cleanPath(programDir);
    const QString user = QDir::cleanPath(userConfigBase + QLatin1Char('/') + UserFolderName);
    QDir().mkpath(user);
    return user;
}

bool isWritableFolder(const QString &path)
{
    // An empty path counts as not writable.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

QString folder()
{
    // Without an application object the program folder is empty and counts as not writable, so the
    // choice falls through to the user folder.
    const QString programDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return folder(qEnvironmentVariable(FolderVariable), programDir, isWritableFolder(programDir),
                  QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString configFilePath()
{
    return folder() + QLatin1Char('/') + FileName;
}

} // namespace ConfigLocation
