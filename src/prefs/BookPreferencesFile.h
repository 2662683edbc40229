#pragma once

#include "prefs/PrefsResult.h"
#include "prefs/TBookPreferences.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

// The ".kxi" file beside each phone book: one TBookPreferences record. Files older than the
// current layout are not read (the defaults stand). A failed read changes nothing.
class BookPreferencesFile
{
public:
    // The book's path with its extension changed to ".kxi".
    static QString pathForBook(const QString &bookPath);

    static PrefsResult read(QIODevice &device, TBookPreferences &prefs);
    static PrefsResult readFile(const QString &path, TBookPreferences &prefs);

    // Sets LastModified to `now`, then writes the record.
    static PrefsResult write(QIODevice &device, TBookPreferences &prefs, const QDateTime &now);
    static PrefsResult writeFile(const QString &path, TBookPreferences &prefs, const QDateTime &now);
};
