#pragma once

#include <QString>

// The outcome of reading or writing a settings or book preference file. Anything but Ok
// carries the message to show the user; the settings in memory are left as they were.
struct PrefsResult
{
    enum class Code
    {
        Ok,
        NotFound,      // no file: the defaults stand
        UnknownLayout, // a version this program does not read: the defaults stand
        OpenError,
        ReadError, // includes a file shorter than its layout
        WriteError,
    };

    Code code = Code::Ok;
    QString message;

    bool ok() const { return code == Code::Ok; }
    static PrefsResult success() { return {}; }
    static PrefsResult failure(Code code, const QString &message) { return {code, message}; }
};
