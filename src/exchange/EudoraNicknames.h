#pragma once

#include "exchange/ExportFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class EntryList;
struct TPhoneBookEntry;

// The nickname file of the Eudora mail client: an alias line and a note line per e-mail address.
namespace EudoraNicknames {

QByteArray personalLines(const TPhoneBookEntry &entry);
QByteArray businessLines(const TPhoneBookEntry &entry);
void write(QIODevice &out, const EntryList &book);

// The client's directory: the setting, which gains a trailing separator, else (also for a
// drive-letter path) ~/Eudora/.
QString directory(QString &location);
// eudoraDirectory/Nickname/folderName.txt
QString nicknameFilePath(const QString &eudoraDirectory, const QString &folderName);
ExportResult exportTo(const QString &eudoraDirectory, const QString &folderName, const EntryList &book);

} // namespace EudoraNicknames
