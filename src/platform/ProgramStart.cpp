/*
 * Resolves a program to an executable path and starts it detached, reporting failures with Shell's
 * codes.
 */
#include "platform/ProgramStart.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ProgramStart {

Lookup find(const QString &program)
{
    if (program.isEmpty())
        return {{}, Shell::Result::failed(Shell::FileNotFound)};
    // A name with no slash is searched for in PATH; anything with a slash, relative or absolute,
    // is checked as a file and made absolute.
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            return {{}, Shell::Result::failed(Shell::FileNotFound)};
        return {found, {}};
    }
    const QFileInfo info(program);
    if (!info.exists())
        return {{}, Shell::Result::failed(Shell::FileNotFound)};
    // A file that exists but is a folder or lacks execute permission.
    if (!info.isFile() || !info.isExecutable())
        return {{}, Shell::Result::failed(Shell::AccessDenied)};
    return {info.absoluteFilePath(), {}};
}

Shell::Result start(const QString &program, const QStringList &arguments)
{
    const Lookup lookup = find(program);
    if (!lookup.result.ok)
        return lookup.result;
    // A start that fails after a successful lookup is reported as AccessDenied.
    if (!QProcess::startDetached(lookup.path, arguments))
        return Shell::Result::failed(Shell::AccessDenied);
    // A default Result is ok.
    return {};
}

} // namespace ProgramStart
