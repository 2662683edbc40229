#pragma once

#include <QString>

struct TPhoneBookEntry;

// How the quick preview and Go to name an entry: last name and first name with a blank between
// when both are there, else the one that is there, else nothing (such entries are not listed).
QString displayLine(const TPhoneBookEntry &entry);
