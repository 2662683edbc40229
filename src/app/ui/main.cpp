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
#include <QFileInfo>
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
    const QString configPath = ConfigLocation::configFilePath();
    QString configError;
    if (QFileInfo::exists(configPath)) {
        const PrefsResult read = ConfigFile::readFile(configPath, settings);
        if (!read.ok() && read.code != PrefsResult::Code::UnknownLayout)
            configError = read.message;
    }
    settings.applyConvertAccents();

    TMainWindow window(settings, configPath);
    QObject::connect(&window, &TMainWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!configError.isEmpty())
        Dialogs::instance().message(&window, configError, Dialogs::Kind::Error);
    window.startUp(QApplication::arguments());
    return app.exec();
}
