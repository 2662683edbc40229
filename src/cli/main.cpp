#include "cli/CliCommands.h"

#include <QCoreApplication>
#include <csignal>

int main(int argc, char **argv)
{
    // A file-size limit must make a save fail with a message, not kill the program and the
    // unsaved edits with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telvane-cli"));
    return CliCommands::run(QCoreApplication::arguments());
}
