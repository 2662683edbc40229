/*
 * Compares a typed password with the stored one: same length in UTF-16 units, with only A to Z
 * folded, so "Abc" matches "aBC" but "É" does not match "é".
 */
#include "storage/Protection.h"

namespace {

char16_t foldAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

bool passwordMatches(QStringView typed, QStringView expected)
{
    if (typed.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (foldAsciiLetter(typed[i].unicode()) != foldAsciiLetter(expected[i].unicode()))
            return false;
    }
    return true;
}
