#pragma once

#include <QString>

// Asks the person opening a protected book for its password. The dialog confirms only when
// the typed text matches the expected one; it returns false when the person gives up.
class PasswordCheck
{
public:
    virtual ~PasswordCheck() = default;
    virtual bool confirm(const QString &expectedPassword) = 0;
};
