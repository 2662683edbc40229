#include "cli/CliCommands.h"
#include "cli/PrintCommands.h"

#include <QGuiApplication>
#include <csignal>
#include <memory>

int main(int argc, char **argv)
{
    // A file-size limit must make a save fail with a message, not kill the program and the
    // unsaved edits with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // The application object takes options of its own (--style among them): keep ours first.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> app;
    if (PrintCommands::handles(arguments)) {
        // Printing needs fonts and painting but never a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("telvane-cli"));
    return CliCommands::run(arguments);
}
