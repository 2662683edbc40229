#pragma once

#include "core/TPhoneBookEntry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What makes two entries look alike: the same name once case, accents, word order and extra
// spaces are set aside; the same e-mail address; the same phone digits.
namespace DuplicateKeys {

// Phone numbers with fewer digits (extensions, short codes) are not compared.
inline constexpr int MinPhoneDigits = 5;

// "Élise  DUPONT" and "Dupont, Elise" both give "dupont elise"; empty when there is no name.
QString name(const TPhoneBookEntry &entry);
// Every e-mail address of the entry (personal and business slots), trimmed and in lower case.
QStringList emails(const TPhoneBookEntry &entry);
// The digits of every phone number of the entry that has enough of them.
QList<QByteArray> phones(const TPhoneBookEntry &entry);

} // namespace DuplicateKeys
