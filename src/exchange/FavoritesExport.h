#pragma once

#include "exchange/ExportFile.h"

#include <QString>

class EntryList;

// One Internet shortcut per web site of the entries, in a folder of the user's Favorites.
namespace FavoritesExport {

// A name that stays a plain file name inside its folder: no path separators, no characters
// the browsers' folders refuse, no "." or ".." and never empty.
QString cleanName(const QString &name);
// The shortcuts go into favoritesFolder/folderName/.
ExportResult exportTo(const QString &favoritesFolder, const QString &folderName, const EntryList &book);

} // namespace FavoritesExport
