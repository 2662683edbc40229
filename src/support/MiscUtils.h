#pragma once

#include <QString>
#include <QStringList>

// Small text and path routines shared across the program. Paths here are texts with "\"
// separators, as the re-open menu shows them; nothing touches the file system.

// The path with "\" appended, unless it is empty or already ends with one.
QString AddBackslash(const QString &path);
// What follows the last "\" (the whole text when there is none).
QString LastPathPart(QStringView path);
// Appends every piece between separators to `list`, empty pieces and the one after the last
// separator included. An empty separator leaves the text whole.
void SplitString(QStringView text, QStringView separator, QStringList &list);

// Shortens a path to `width` characters by replacing middle folders with "...\". Mode 2 keeps
// the folders nearest the file, any other mode those nearest the drive. When even "...\" and
// the file part do not fit, the file part alone is returned, however long.
QString ShortenPath(QStringView path, int mode, int width);
// ShortenPath for a path of this system, whose folders are separated by "/".
QString ShortenLocalPath(QStringView path, int mode, int width);

// The first n characters (none for n <= 0).
QString LeftChars(QStringView text, int n);
// n copies of c (none for n <= 0).
QString RepeatChar(QChar c, int n);
// The text with every character but 0 to 9 removed; an empty text gives "0".
QString DigitsOnly(QStringView text);
// The number its digits write, 0 without digits; numbers too large for int give INT_MAX.
int DigitsToInt(QStringView text);
QString IntToText(qint64 n);
