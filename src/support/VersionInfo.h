#pragma once

#include <QString>

// The program's version, major.minor.release.build, as the build sets it.
QString FileVersionText();

// major.minor with a two-digit minor part, then the release as a letter (1 = "a") when it is
// 1 to 26: 2.85.1.0 gives "2.85a", 2.5.0.0 gives "2.05". Empty for an empty version.
QString VersionDisplay(QStringView fileVersion);
QString VersionDisplay();

// What follows the third "." of the version, empty when there is none.
QString VersionBuild(QStringView fileVersion);
QString VersionBuild();
