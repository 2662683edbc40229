#pragma once

#include <QJsonObject>

struct TPhoneBookEntry;

// One entry as the dump command prints it: every text field by its record name (slot 1 of the
// address blocks), the twelve user flags and the stored sex.
QJsonObject entryToJson(const TPhoneBookEntry &entry);
