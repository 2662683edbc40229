/*
 * Splits with Qt's command quoting: the first word is the program, the rest are its arguments, and
 * a blank line leaves both empty.
 */
#include "platform/CommandLine.h"

#include <QProcess>

CommandLine CommandLine::split(const QString &commandLine)
{
    QStringList parts = QProcess::splitCommand(commandLine);
    CommandLine line;
    if (!parts.isEmpty())
        line.program = parts.takeFirst();
    line.arguments = parts;
    return line;
}
