#pragma once

#include <QString>
#include <QStringView>

// Whether the open book is saved with a password, and that password in plain text.
struct Protection
{
    static constexpr int MaxPasswordLength = 15;

    bool isProtected = false;
    QString password;

    void clear()
    {
        isProtected = false;
        password.clear();
    }
    void set(const QString &plainPassword)
    {
        isProtected = true;
        password = plainPassword.left(MaxPasswordLength);
    }
};

// Equal texts, with only the letters a to z compared without regard to case.
bool passwordMatches(QStringView typed, QStringView expected);
