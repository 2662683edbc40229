#pragma once

#include <QString>

// What engine commands ask of the person at the keyboard. The main window answers with
// message boxes; tests and headless tools answer with fixed replies.
class UserPrompts
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserPrompts() = default;
    virtual Answer askYesNo(const QString &question) = 0;
    virtual Answer askYesNoCancel(const QString &question) = 0;
    // An information message centred over the main window.
    virtual void inform(const QString &message) = 0;
};
