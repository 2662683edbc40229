#pragma once

#include "exchange/ExportFile.h"

#include <QByteArray>
#include <QString>

class EntryList;
struct TPhoneBookEntry;

// A folder of links to the entries' web sites, put into an existing Netscape bookmark file.
namespace NetscapeBookmarks {

// When the folder was made, in the user's date and time formats.
struct Stamp
{
    QByteArray date;
    QByteArray time;
};

// The folder's lines, from its heading to its closing "</DL><p>".
QByteArray folder(const EntryList &book, QByteArrayView folderName, const Stamp &stamp);
// The old file's lines up to the first line holding "<DL>" and one more, the folder, the rest.
QByteArray insertFolder(QByteArrayView oldFile, QByteArrayView folder);
// The file's old content stays in its ".bak" beside it.
QString backupPath(const QString &path);
ExportResult exportTo(const QString &path, const EntryList &book, QByteArrayView folderName, const Stamp &stamp);

} // namespace NetscapeBookmarks
