/*
 * Reads facts about the current user from the account database with getpwuid_r, falling back to
 * the environment, and gives the version fixed at build time.
 */
#include "platform/SystemInfo.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace SystemInfo {

QString userName()
{
    // The account database first: the environment may be cleared or inherited from another user.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no size, and 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    // LOGNAME is tried before USER; an empty value counts as unset.
    for (const char *variable : {"LOGNAME", "USER"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

QString userFullName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_gecos) {
        // The GECOS field keeps the full name before its first comma: "full name,office,phone"
        // gives "full name".
        const QString full = QString::fromLocal8Bit(found->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        if (!full.isEmpty())
            return full;
    }
    // An empty GECOS name or a failed lookup falls back to the login name.
    return userName();
}

QString programVersion()
{
    // TELVANE_VERSION is a macro the build defines.
    return QStringLiteral(TELVANE_VERSION);
}

} // namespace SystemInfo
