#pragma once

#include <QJsonArray>
#include <QJsonObject>

struct TPhoneBookEntry;

// One entry as the dump command prints it: every text field by its record name (slot 1 of the
// address blocks), the twelve user flags and the stored sex.
QJsonObject entryToJson(const TPhoneBookEntry &entry);

// Prints a result array on stdout, indented as dump prints; an empty result is exactly "[]".
void printJsonArray(const QJsonArray &array);
