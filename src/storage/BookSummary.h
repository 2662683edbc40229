#pragma once

#include "storage/BookVersion.h"

#include <QIODevice>
#include <QString>

// What a book's first record and its size tell without reading a single entry: enough for
// the version, the number of entries and whether a password guards it, whatever the size.
struct BookSummary
{
    BookVersion version;
    qint64 entryCount = 0; // whole records after the header
    bool isProtected = false;
    QString password; // plain text, when protected

    // An unreadable or later version leaves everything but `version` empty.
    static BookSummary of(QIODevice &device);
};
