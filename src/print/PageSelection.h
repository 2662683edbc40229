#pragma once

#include <QString>

// Which pages of a job go to the printer (the options dialog's "Print range").
struct PageSelection
{
    enum class Range
    {
        All,
        Some,
        Letters
    };
    Range range = Range::All;
    int from = 0; // 0: an empty box, taken as 1
    int to = 0;   // 0: an empty box, taken as the page count
    QString letters;

    static PageSelection pages(int from, int to) { return {Range::Some, from, to, {}}; }
    static PageSelection withLetters(const QString &letters) { return {Range::Letters, 0, 0, letters}; }
};
