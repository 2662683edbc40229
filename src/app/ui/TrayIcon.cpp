#include "app/ui/TrayIcon.h"

#include "app/ui/ToolbarIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

TrayIcon::TrayIcon(QObject *parent) : QObject(parent), m_menu(std::make_unique<QMenu>())
{
    QAction *show = m_menu->addAction(QStringLiteral("&Show window"));
    show->setObjectName(QStringLiteral("itmTrayShow"));
    connect(show, &QAction::triggered, this, &TrayIcon::showWindowRequested);

    QAction *about = m_menu->addAction(QStringLiteral("&About .."));
    about->setObjectName(QStringLiteral("itmTrayAbout"));
    connect(about, &QAction::triggered, this, &TrayIcon::aboutRequested);

    m_menu->addSeparator();

    QAction *exit = m_menu->addAction(QStringLiteral("E&xit Telvane 97"));
    exit->setObjectName(QStringLiteral("itmTrayExit"));
    connect(exit, &QAction::triggered, this, &TrayIcon::exitRequested);

    m_icon = new QSystemTrayIcon(appIcon(), this);
    m_icon->setToolTip(ToolTip);
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    setActive(true);
}

TrayIcon::~TrayIcon()
{
    // The icon refers to the menu; take it off the panel before the menu goes.
    delete m_icon;
}

bool TrayIcon::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setActive(bool active)
{
    m_active = active;
    m_icon->setVisible(active);
}

void TrayIcon::reRegister()
{
    if (!m_active)
        return;
    // The panel picks the icon up only after each change has been delivered; user input waits,
    // so no command can run in the middle.
    m_icon->hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_icon->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    // The context button opens the menu; any other click brings the window back.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick ||
        reason == QSystemTrayIcon::MiddleClick)
        Q_EMIT showWindowRequested();
}
