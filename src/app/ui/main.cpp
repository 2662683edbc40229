// The desktop program.
#include "app/ui/ApplicationSetup.h"
#include "app/ui/TMainWindow.h"
#include "platform/ConfigLocation.h"
#include "platform/SystemLocale.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"
#include "support/TRegistryEnhanced.h"
#include "support/VersionInfo.h"

#include <QApplication>
#include <csignal>

int main(int argc, char **argv)
{
    // A file-size limit must make a save fail with a message, not kill the program and the
    // unsaved edits with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    setUpApplication();

    SystemLocale::applyShortDateFormat();

    TRegistryEnhanced registry;
    registry.setKey(QStringLiteral("Software\\Quenz Software\\Telvane 97"));
    registry.WriteValue(QStringLiteral("Version"), FileVersionText());

    ProgramSettings settings;
    QString configPath = ConfigLocation::configFilePath();
    bool keepConfig = false;
    const PrefsResult read = ConfigFile::load(configPath, settings, &keepConfig);
    settings.applyConvertAccents();
    if (keepConfig)
        configPath.clear(); // a file that could be neither read nor moved aside is not written over

    TMainWindow window(settings, configPath);
    QObject::connect(&window, &TMainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!read.ok())
        Dialogs::instance().message(&window, read.message,
                                    read.code == PrefsResult::Code::UnknownLayout ? Dialogs::Kind::Information
                                                                                  : Dialogs::Kind::Error);
    window.startUp(QApplication::arguments());
    return app.exec();
}
