#pragma once

#include <QString>

// Facts about the running program and the person using it.
namespace SystemInfo {

// The login name of the user running the program; empty when it cannot be found.
QString userName();
// The account's full name (its first comma-separated part), else the login name.
QString userFullName();

// The build's version, "major.minor.release.build".
QString programVersion();

} // namespace SystemInfo
