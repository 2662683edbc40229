#pragma once

#include <QString>

// The texts written to the general log and the call log. Callers build their lines here so
// that the wording stays in one place.
namespace LogMessages {

// General log
inline const QString Started = QStringLiteral("started the software");
inline const QString CloseRequested = QStringLiteral("requested to close the software");
inline const QString Closed = QStringLiteral("closed to software");
inline const QString ProgramOptionsOpened = QStringLiteral("went to Tools | Options");
inline const QString ProgramOptionsChanged = QStringLiteral("has modified some options in Tools | Options");
inline const QString BookOptionsOpened = QStringLiteral("went to Phone Book | Options");
inline const QString BookOptionsChanged = QStringLiteral("has modified some options in Phone Book | Options");

// opened Phone Book file "path"
QString openedBook(const QString &path);
// saved Phone Book file "path"
QString savedBook(const QString &path);
// saved Phone Book file "old" as "new"
QString savedBookAs(const QString &oldName, const QString &newPath);

// Call log
// made a phone call to: number (called party)
QString phoneCall(const QString &dialedNumber, const QString &calledParty);
// left an e-mail to: address
QString emailSent(const QString &address);

} // namespace LogMessages
