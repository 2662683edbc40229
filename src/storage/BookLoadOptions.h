#pragma once

#include "support/DateFormat.h"

#include <QDate>
#include <functional>

// What every phone book reader needs besides the file: the reader's own date format, the
// day two-digit years are read against, and the gauge to move (0 to 100).
struct BookLoadOptions
{
    DateFormat userFormat = DateText::userFormat();
    QDate today = QDate::currentDate();
    std::function<void(int percent)> progress;
};
