#pragma once

#include "platform/Shell.h"

// The program start behind Shell::startProgram: the program is looked up (a bare name in PATH),
// checked, and started detached with its arguments as they are.
namespace ProgramStart {

// The executable's path, or why it cannot be started: FileNotFound when there is no such
// file, AccessDenied when it is not an executable file.
struct Lookup
{
    QString path;
    Shell::Result result;
};
Lookup find(const QString &program);

Shell::Result start(const QString &program, const QStringList &arguments);

} // namespace ProgramStart
