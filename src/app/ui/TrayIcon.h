#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

class QAction;
class QMenu;

// The notification-area icon with its menu. Active from creation; where the desktop has no
// notification area, `available()` is false and the window minimises as a normal window.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    static inline const QString ToolTip = QStringLiteral("Quenz Telvane 97");

    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    bool available() const;
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // Hides and shows the icon again, so that a restarted desktop panel shows it.
    void reRegister();

    QMenu *menu() const { return m_menu.get(); }
    QSystemTrayIcon *systemTrayIcon() const { return m_icon; }

Q_SIGNALS:
    void showWindowRequested();
    void aboutRequested();
    void exitRequested();

private:
    void activated(QSystemTrayIcon::ActivationReason reason);

    std::unique_ptr<QMenu> m_menu; // a menu has no widget parent here, so the tray icon owns it
    QSystemTrayIcon *m_icon = nullptr;
    bool m_active = false;
};
