#include "app/ui/ApplicationSetup.h"

#include "app/ui/ToolbarIcons.h"

#include <QApplication>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Telvane 97"));
    // No display name: Qt would append it to every window's caption, and the captions are the
    // program's own. Message boxes carry the application title themselves.
    QApplication::setOrganizationName(QStringLiteral("Quenz Software"));
    QApplication::setWindowIcon(appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("telvane"));
    // Dialogs and message boxes may close while the window waits in the notification area;
    // the program ends when its main window closes, not when the last visible window does.
    QApplication::setQuitOnLastWindowClosed(false);
}
