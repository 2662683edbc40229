#pragma once

#include "exchange/ExportFile.h"

#include <QIODevice>
#include <QString>

class EntryList;
struct TBookPreferences;
struct TPhoneBookEntry;

// Writes entries as vCard 3.0 or 4.0 in UTF-8, one card per entry in the book's order.
namespace VCardExport {

enum class Version
{
    V3,
    V4
};

// Flags are named by the book's preferences; birthdays are read in the user's date format.
void writeCard(QIODevice &out, const TPhoneBookEntry &entry, Version version, const TBookPreferences &prefs);
void write(QIODevice &out, const EntryList &book, Version version, const TBookPreferences &prefs);
ExportResult exportTo(const QString &path, const EntryList &book, Version version, const TBookPreferences &prefs);

} // namespace VCardExport
