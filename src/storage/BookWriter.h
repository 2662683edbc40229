#pragma once

#include "support/DateFormat.h"

#include <QIODevice>
#include <QString>
#include <functional>

class EntryList;
struct Protection;

struct BookWriteResult
{
    bool ok = true;
    QString errorText; // the device's error when not ok
};

// Writes the header and every entry of the chain, in chain order, as 9832-byte records.
BookWriteResult writeBook(QIODevice &device, const EntryList &list, const Protection &protection,
                          const DateFormat &writerFormat, const std::function<void(int percent)> &progress = {});
