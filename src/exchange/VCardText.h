#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text rules of vCard values: escaping, structured values and line folding.
namespace VCardText {

// Backslash, comma, semicolon and line breaks (CR LF, CR or LF) escaped.
QString escape(QStringView text);
// For URIs, which have no escapes: only a backslash (never valid in one) is doubled and line
// breaks written as "\n", so that the value reads back as written and never breaks the line.
QString escapeUri(QStringView text);
// "\n" becomes CR LF, the way the book stores line breaks; "\\", "\,", "\;" their character.
QString unescape(QStringView text);
// The parts of a structured value (N, ADR, ORG) or a list (CATEGORIES), split at unescaped
// separators and unescaped.
QStringList split(QStringView text, QChar separator);

// A content line in UTF-8 cut into lines of at most 75 bytes, never inside a character, each
// ending in CR LF and every continuation starting with a space.
QByteArray folded(QStringView line);

} // namespace VCardText
