/*
 * Builds the general and call log lines from fixed wording, putting book paths in double quotes.
 */
#include "app/LogMessages.h"

namespace {

// Quotes are added without escaping, so a quote inside the text stays as it is.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

namespace LogMessages {

QString openedBook(const QString &path)
{
    return QStringLiteral("opened Phone Book file ") + quoted(path);
}

QString savedBook(const QString &path)
{
    return QStringLiteral("saved Phone Book file ") + quoted(path);
}

QString savedBookAs(const QString &oldName, const QString &newPath)
{
    return QStringLiteral("saved Phone Book file ") + quoted(oldName) + QStringLiteral(" as ") + quoted(newPath);
}

QString phoneCall(const QString &dialedNumber, const QString &calledParty)
{
    return QStringLiteral("made a phone call to: ") + dialedNumber + QStringLiteral(" (") + calledParty +
           QLatin1Char(')');
}

QString emailSent(const QString &address)
{
    return QStringLiteral("left an e-mail to: ") + address;
}

} // namespace LogMessages
