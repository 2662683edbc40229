/*
 * Derives the shown version texts from the TELVANE_VERSION text the build defines, splitting it at
 * dots.
 */
#include "support/VersionInfo.h"

#include <QList>

#ifndef TELVANE_VERSION
#error "TELVANE_VERSION is set by the build"
#endif

namespace {

constexpr int kAlphabetLength = 26;

} // namespace

QString FileVersionText()
{
    return QStringLiteral(TELVANE_VERSION);
}

QString VersionDisplay(QStringView fileVersion)
{
    if (fileVersion.isEmpty())
        return {};
    const QList<QStringView> parts = fileVersion.split(QLatin1Char('.'));
    QString minor = parts.value(1).toString();
    if (minor.size() < 2)
        minor = QString(2 - minor.size(), QLatin1Char('0')) + minor;
    QString out = parts.value(0).toString() + QLatin1Char('.') + minor;
    bool ok = false;
    const int release = parts.value(2).toInt(&ok);
    // Releases 1 to 26 map to a to z; 0 or a non-number adds nothing.
    if (ok && release >= 1 && release <= kAlphabetLength)
        out += QChar(u'a' + release - 1);
    return out;
}

QString VersionDisplay()
{
    return VersionDisplay(FileVersionText());
}

QString VersionBuild(QStringView fileVersion)
{
    qsizetype at = -1;
    for (int dots = 0; dots < 3; ++dots) {
        at = fileVersion.indexOf(QLatin1Char('.'), at + 1);
        if (at < 0)
            return {};
    }
    return fileVersion.mid(at + 1).toString();
}

QString VersionBuild()
{
    return VersionBuild(FileVersionText());
}
