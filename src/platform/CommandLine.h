#pragma once

#include <QString>
#include <QStringList>

// A configured command line ("thunderbird -compose", "\"/opt/My Browser/run\" --new-tab") split
// once into the program and its own arguments, by the usual quoting rules. Whatever the caller
// adds afterwards goes in as whole arguments, never through a shell.
struct CommandLine
{
    QString program;
    QStringList arguments;

    static CommandLine split(const QString &commandLine);
};
