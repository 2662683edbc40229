/*
 * Routes a target string one of two ways. Addresses with a real scheme go to the URL opener. Paths
 * are checked on disk and are either started as programs or handed to the opener as file URLs. The
 * opener defaults to QDesktopServices, but a caller may inject its own, and every program start
 * goes through ProgramStart.
 */
#include "platform/ui/DesktopShell.h"

#include "platform/ProgramStart.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

// "mailto:", "http://", "tel:": a scheme of two letters or more (one letter is a drive).
bool isAddress(const QString &target)
{
    const QUrl url(target);
    // A one-letter scheme, as in "C:/notes.txt", is taken as a drive, and file: URLs fall through
    // to the path handling below.
    return url.isValid() && url.scheme().size() > 1 && url.scheme() != QLatin1String("file");
}

} // namespace

DesktopShell::DesktopShell(UrlOpener opener)
    : m_opener(opener ? std::move(opener) : UrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
{
}

Shell::Result DesktopShell::open(const QString &target)
{
    if (target.trimmed().isEmpty())
        return Result::failed(FileNotFound);
    if (isAddress(target))
        return m_opener(QUrl(target)) ? Result() : Result::failed(NoAssociation);

    const QString path = target.startsWith(QLatin1String("file:")) ? QUrl(target).toLocalFile() : target;
    if (!path.contains(QLatin1Char('/'))) // a bare name: a program in PATH
        return ProgramStart::start(path, {});
    const QFileInfo info(path);
    if (!info.exists())
        return Result::failed(FileNotFound);
    if (info.isFile() && info.isExecutable())
        return ProgramStart::start(path, {});
    if (!info.isReadable())
        return Result::failed(AccessDenied);
    return m_opener(QUrl::fromLocalFile(info.absoluteFilePath())) ? Result() : Result::failed(NoAssociation);
}

Shell::Result DesktopShell::startProgram(const QString &program, const QStringList &arguments)
{
    return ProgramStart::start(program, arguments);
}
