/*
 * Keeps sets of initials as plain strings.
 */
#include "print/LetterSet.h"

namespace LetterSet {

QString sorted(const QString &letters)
{
    QString result;
    for (QChar c : letters) {
        qsizetype at = 0;
        // This is an insertion sort that skips past equal codes, so duplicates stay in order and
        // are kept: "cab" becomes "abc".
        while (at < result.size() && result[at].unicode() <= c.unicode())
            ++at;
        result.insert(at, c);
    }
    return result;
}

void add(QString &letters, QChar letter)
{
    if (!letters.contains(letter))
        letters.append(letter);
}

} // namespace LetterSet
