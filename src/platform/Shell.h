#pragma once

#include <QString>
#include <QStringList>

// Handing things to other programs: opening a document or an address with the desktop's
// handler, and starting a program. Failures come back as the codes the messages are keyed by.
class Shell
{
public:
    static constexpr int FileNotFound = 2;
    static constexpr int AccessDenied = 5;
    static constexpr int NoAssociation = 31;

    struct Result
    {
        bool ok = true;
        int code = 0; // when not ok

        static Result failed(int code) { return {false, code}; }
    };

    virtual ~Shell() = default;

    // A document, folder or address ("mailto:", "http://", "tel:" ...) goes to the desktop's
    // handler; a program file is started without arguments.
    virtual Result open(const QString &target) = 0;
    // Starts `program` with exactly these arguments, detached and never through a shell.
    virtual Result startProgram(const QString &program, const QStringList &arguments) = 0;
};
