// Start-up, shutdown, the timers and the window's reactions to the desktop.
#include "app/LogMessages.h"
#include "app/ui/EditorPageMemo.h"
#include "app/ui/EntryEditor.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TKXSplash.h"
#include "app/ui/TMainWindow.h"
#include "app/ui/TrayIcon.h"
#include "core/StoredPath.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/WindowDirectory.h"
#include "prefs/ProgramSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>

QPoint TMainWindow::startPosition(const ProgramSettings &settings, QSize size, QRect screen)
{
    // Saved positions are the frame's corner in screen coordinates, as recorded at exit; the
    // clamping works in the screen's own coordinates.
    QPoint at;
    if (settings.record.WinSavePos)
        at = QPoint(settings.record.WinLeft, settings.record.WinTop) - screen.topLeft();
    else
        at = QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    if (at.x() <= 1)
        at.setX(1);
    if (at.y() <= 1)
        at.setY(1);
    if (at.x() + size.width() >= screen.width())
        at.setX(screen.width() - size.width() - 3);
    if (at.y() + size.height() >= screen.height())
        at.setY(screen.height() - size.height() - 3);
    return at + screen.topLeft();
}

void TMainWindow::startUp(const QStringList &arguments)
{
    m_generalLog.add(LogMessages::Started);
    if (m_settings.record.ShowSplash)
        TKXSplash::showModal(this);

    // The design size, grown where fonts need more room; the size is never restored.
    resize(sizeHint().expandedTo(QSize(800, 600)));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(startPosition(m_settings, frameGeometry().size(), screen->availableGeometry()));

    qApp->installEventFilter(this);
    m_keyStateTimer.callOnTimeout(this, &TMainWindow::refreshKeyStates);
    m_keyStateTimer.start();

    if (m_settings.record.StartMinimized)
        showMinimized();
    else
        show();

    m_session->book().clear();
    m_session->book().clearModified();
    chooseSortType(m_settings.record);
    refreshStatus();
    openStartupBook(arguments);

    // The printer later print jobs start from: the default one, else the first one there is.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    m_printerName = printer.isNull() ? QPrinterInfo::availablePrinterNames().value(0) : printer.printerName();
}

void TMainWindow::openStartupBook(const QStringList &arguments)
{
    const QString argument = arguments.value(1);
    const QString defaultBook = StoredPath::read(m_settings.record.DefFileOpen);
    QString missing;
    if (!argument.isEmpty()) {
        if (QFileInfo::exists(argument)) {
            m_fileCommands->openPath(QFileInfo(argument).absoluteFilePath().left(EntryList::MaxFileNameLength));
            return;
        }
        missing = QStringLiteral("File \"%1\" not found").arg(argument);
    } else if (!defaultBook.isEmpty()) {
        if (QFileInfo::exists(defaultBook)) {
            m_fileCommands->openPath(defaultBook);
            return;
        }
        missing = QStringLiteral("File \"%1\" not found\r\nPlease verify your options").arg(defaultBook);
    } else {
        return;
    }
    Dialogs::instance().message(this, missing);
    m_session->book().setFileName(QStringLiteral("Untitled.kxd"));
}

void TMainWindow::closeEvent(QCloseEvent *event)
{
    m_generalLog.add(LogMessages::CloseRequested);
    if (m_fileCommands->verifySaving() == FileCommands::Answer::Cancel) {
        event->ignore();
        return;
    }
    m_generalLog.add(LogMessages::Closed);
    m_birthdayTimer.stop();
    recordWindowRect();
    writeSettings();
    // The preferences belong beside a book that exists; a name that never became a file
    // (a start-up book that was missing) gets none.
    if (!m_session->preferencesPath().isEmpty() && QFileInfo::exists(m_session->book().fileName()))
        m_session->writePreferences();
    m_editor->setBook(nullptr, nullptr);
    m_session->close();
    const TProgramSettings &r = m_settings.record;
    closeOrMinimiseDialer(WindowDirectory::instance(), r.PhoneDialerName.text(), r.CloseDialer != 0,
                          r.HidePhDialer != 0);
    event->accept();
    m_tray->setActive(false);
    Q_EMIT closed();
}

void TMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimised, the program lives in the notification area only; without one it stays a
    // normal minimised window.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_tray->available())
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
}

void TMainWindow::ToolsUpdate()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString updater = folder.filePath(QStringLiteral("DudoruRudozeDudidoru.exe"));
    const QString description = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".duf";
    // Nothing happening at all would look like a broken menu item.
    if (!QFileInfo(updater).isExecutable()) {
        Dialogs::instance().message(this,
                                    QStringLiteral("No updater is installed.\r\n\"%1\" was not found or cannot be run.")
                                        .arg(QDir::toNativeSeparators(updater)));
        return;
    }
    if (!QProcess::startDetached(updater, {folder.filePath(description)}))
        Dialogs::instance().message(
            this, QStringLiteral("The updater \"%1\" could not be started.").arg(QDir::toNativeSeparators(updater)));
}

void TMainWindow::refreshKeyStates()
{
    m_panels->setKeyStates(m_insertMode, KeyboardState::numLock(), KeyboardState::capsLock());
}

bool TMainWindow::isWindowShortcut(const QKeyEvent *event) const
{
    const QKeySequence pressed(event->keyCombination());
    for (QMenu *menu : {m_actions->menu(Menus::Book), m_actions->menu(Menus::File), m_actions->menu(Menus::View),
                        m_actions->menu(Menus::Edit)}) {
        for (const QAction *action : menu->actions()) {
            if (action->isEnabled() && action->shortcut() == pressed)
                return true;
        }
    }
    return false;
}

bool TMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The comment boxes move through their text with keys that are commands elsewhere.
    const bool memoMove = qobject_cast<EditorPageMemo *>(watched) && EditorPageMemo::movesInText(key);
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert && watched == QApplication::focusWidget()) {
        m_insertMode = !m_insertMode;
    } else if (event->type() == QEvent::ShortcutOverride && memoMove) {
        event->accept(); // the comment box takes the key before any command does
        return true;
    } else if (event->type() == QEvent::ShortcutOverride && isWindowShortcut(key)) {
        // The window's commands (Ctrl+A, Ctrl+D, Ctrl+U, Ctrl+Home, ...) win over the edit
        // boxes' own uses of those keys, as menu keys always have in this program.
        return true;
    } else if (event->type() == QEvent::KeyPress && !memoMove && watched->isWidgetType() &&
               isAncestorOf(static_cast<QWidget *>(watched)) && isWindowShortcut(key)) {
        // The command's key reached the box anyway: the window was not the active one when it
        // was pressed (a dialog had just closed without handing the focus back). Ctrl+U must
        // not then empty the field instead.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
