#pragma once

#include "support/DateFormat.h"
#include "support/SystemMemory.h"

#include <QDate>
#include <functional>

// What every phone book reader needs besides the file: the reader's own date format, the
// day two-digit years are read against, the gauge to move (0 to 100) and the memory the
// machine can give the book (bytes, negative when unknown).
struct BookLoadOptions
{
    DateFormat userFormat = DateText::userFormat();
    QDate today = QDate::currentDate();
    std::function<void(int percent)> progress;
    std::function<qint64()> availableMemory = SystemMemory::availableBytes;
};
