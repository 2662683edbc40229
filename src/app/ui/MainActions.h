#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// Every command of the main window as a QAction with an object name, placed in the menu bar,
// the tool bar and the pages' pop-up menu. Commands of features still to come stay disabled.
class MainActions
{
public:
    explicit MainActions(QMainWindow *window);

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *popup() const { return m_popup; }
    QMenu *reopenMenu() const { return menu(QStringLiteral("mnuFileReopen")); }

    // The two items of a sort type (menu and pop-up).
    QList<QAction *> sortItems(int sortType) const { return m_sortItems.value(sortType); }
    QList<QAction *> allSortItems() const;

    // Enabled and shown as an open book allows (the tables of the phone book commands).
    void setBookOpen(bool open);
    // Whether the command is built yet; commands of later features stay disabled.
    bool isAvailable(QAction *action) const;

private:
    QAction *add(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut = {},
                 const QString &hint = {});
    void buildFileMenu();
    void buildViewMenu();
    void buildSearchMenu();
    void buildEntryMenu();
    void buildBookMenu();
    void buildToolsMenu();
    void buildHelpMenu();
    void buildSortMenu(QMenu *into, bool popup);
    void buildToolBar();
    void buildPopup();

    QMainWindow *m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<int, QList<QAction *>> m_sortItems;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_popup = nullptr;
};
