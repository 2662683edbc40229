#pragma once

#include <QString>

// Where "Telvane 97.cfg" lives: beside the program when its folder is writable, else in the
// user's configuration folder; TELVANE_CONFIG_DIR overrides both.
namespace ConfigLocation {

inline const QString FileName = QStringLiteral("Telvane 97.cfg");
inline const QString UserFolderName = QStringLiteral("Telvane 97");
inline const char *const FolderVariable = "TELVANE_CONFIG_DIR";

// The choice itself: `overrideDir` when not empty, else `programDir` when it is writable, else
// `userConfigBase` + "/Telvane 97" (created when missing).
QString folder(const QString &overrideDir, const QString &programDir, bool programDirWritable,
               const QString &userConfigBase);

// An existing folder this user may create files in.
bool isWritableFolder(const QString &path);

// From the environment, the program's folder and the desktop's configuration folder.
QString folder();

// folder() + "/Telvane 97.cfg".
QString configFilePath();

} // namespace ConfigLocation
