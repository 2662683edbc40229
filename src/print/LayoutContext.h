#pragma once

#include <QString>

// What a layout reads besides the entries: the settings and the book's title.
struct LayoutContext
{
    bool lastNameFirst = false;
    int addressFormat = 0; // 1: town first, 0: postal code first
    bool dontPrintBorders = false;
    QString phoneBookTitle;
    QString todayText; // date and time of printing, shown on the cover
};
