/*
 * Turns a dial string into a "tel:" address and gives it to the shell, starting the configured
 * dialer only when the desktop does not open it.
 */
#include "platform/TelUriTelephony.h"

#include "platform/CommandLine.h"
#include "platform/Shell.h"

#include <QUrl>

TelUriTelephony::TelUriTelephony(Shell &shell, QString fallbackCommand)
    : m_shell(shell), m_fallbackCommand(std::move(fallbackCommand))
{
}

QString TelUriTelephony::uriFor(const QString &destination)
{
    // Letters, digits, "-._~" and the listed "+,*()" stay as they are; "+1 555" becomes
    // "tel:+1%20555".
    return QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(destination, "+,*()"));
}

void TelUriTelephony::requestCall(const CallRequest &request)
{
    const QString uri = uriFor(request.destination);
    // A blank fallback command means nothing more is tried.
    if (m_shell.open(uri).ok || m_fallbackCommand.trimmed().isEmpty())
        return;
    CommandLine dialer = CommandLine::split(m_fallbackCommand);
    dialer.arguments.append(uri);
    // The dialer's result is not passed back; requestCall returns nothing.
    m_shell.startProgram(dialer.program, dialer.arguments);
}
