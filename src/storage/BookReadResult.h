#pragma once

#include <QString>

// How a reader ended. Entries read before a read error or a cut-off end stay in the book.
struct BookReadResult
{
    enum class Status
    {
        Loaded,
        PasswordRefused,
        ReadError,
        EndedInsideARecord
    };

    Status status = Status::Loaded;
    int entryCount = 0;
    QString errorText; // the device's error for ReadError
};
