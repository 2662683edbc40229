#pragma once

#include <QString>

// The letter sets of the print options: initials printed last time and modified since.
namespace LetterSet {

// Ascending by character code, equal characters keeping their order.
QString sorted(const QString &letters);
// Appends the letter unless it is already there.
void add(QString &letters, QChar letter);

} // namespace LetterSet
