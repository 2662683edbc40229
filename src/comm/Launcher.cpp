/*
 * Starts the mail, browser, document and messaging programs through Shell, turning each failed
 * start into the message the user sees. When the settings name a program, it is started directly
 * with the address as its last argument. Otherwise the desktop handler opens a mailto: or http
 * URL. failure() returns empty text on success, so callers can show the result only when it is
 * non-empty.
 */
#include "comm/Launcher.h"

#include "app/ActivityLog.h"
#include "app/LogMessages.h"
#include "comm/ShellErrorText.h"
#include "platform/CommandLine.h"
#include "platform/Shell.h"
#include "prefs/TProgramSettings.h"

namespace {

const QString kMailClientFailed =
    QStringLiteral("Unable to start your E-Mail client.\r\nPlease go to Tools|Options, in the \"Tools\" tab, verify "
                   "your e-mail client.\r\nError message:\r\n");
const QString kNoMailHandler = QStringLiteral(
    "You do not seem to have a default mail client installed.\r\nPlease go to Tools|Options, in the \"Tools\" tab, "
    "define your e-mail client.\r\nError message:\r\n");
const QString kBrowserFailed =
    QStringLiteral("Unable to start your WWW browser.\r\nPlease go to Tools|Options, in the \"Tools\" tab, verify "
                   "your WWW Browser.\r\nError message:\r\n");
const QString kNoBrowserHandler = QStringLiteral(
    "You do not seem to have a default browser installed.\r\nPlease go to Tools|Options, in the \"Tools\" tab, "
    "define your web browser.\r\nError message:\r\n");
const QString kHttp = QStringLiteral("http://");

QString failure(const Shell::Result &result, const QString &lead)
{
    // writeDocument and startMessaging pass an empty lead, so their message is only the shell's
    // error text.
    return result.ok ? QString() : lead + shellErrorText(result.code);
}

// The configured program with the address as one more argument of its own: whatever the
// address holds, it cannot add arguments or reach a shell.
Shell::Result startWith(Shell &shell, const QString &commandLine, const QString &argument)
{
    CommandLine line = CommandLine::split(commandLine);
    // An empty address adds no argument, so the program starts with only its own arguments.
    if (!argument.isEmpty())
        line.arguments.append(argument);
    return shell.startProgram(line.program, line.arguments);
}

bool hasWebScheme(const QString &address)
{
    // The search is case-insensitive and looks anywhere in the text, not only at the start.
    return address.contains(QLatin1String("http://"), Qt::CaseInsensitive) ||
           address.contains(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

Launcher::Launcher(const TProgramSettings &settings, Shell &shell, const ActivityLog &callLog)
    : m_settings(settings), m_shell(shell), m_callLog(callLog)
{
}

QString Launcher::sendMail(const QString &address, bool logIt)
{
    const QString client = m_settings.EMailClient.text();
    // A setting that is only blanks counts as none. The log line is written after the attempt,
    // whether or not the start succeeded.
    if (!client.trimmed().isEmpty()) {
        const Shell::Result result = startWith(m_shell, client, address);
        if (logIt)
            m_callLog.add(LogMessages::emailSent(address));
        return failure(result, kMailClientFailed);
    }
    // With no client set, an empty address opens nothing, shows nothing and is not logged.
    if (address.isEmpty())
        return {};
    const Shell::Result result = m_shell.open(QStringLiteral("mailto:") + address);
    if (logIt)
        m_callLog.add(LogMessages::emailSent(address));
    return failure(result, kNoMailHandler);
}

QString Launcher::browse(const QString &address)
{
    const QString browser = m_settings.WWWBrowser.text();
    if (!browser.trimmed().isEmpty())
        return failure(startWith(m_shell, browser, hasWebScheme(address) ? address : kHttp + address), kBrowserFailed);
    const QString url = address.contains(QLatin1String("//")) ? address : kHttp + address;
    // An empty address leaves only the bare prefix, so nothing is opened.
    if (url == kHttp)
        return {};
    return failure(m_shell.open(url), kNoBrowserHandler);
}

QString Launcher::writeDocument()
{
    return failure(m_shell.open(m_settings.WriteADocApp.text()), QString());
}

QString Launcher::startMessaging()
{
    return failure(m_shell.open(QStringLiteral("mailto:")), QString());
}
