#pragma once

#include "app/ui/Commands.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QMainWindow;
class QMenu;
class QToolBar;

// Every command of the main window as a QAction, made from the command table (Commands.h) and
// placed in the menu bar, the tool bar and the pages' pop-up menu. A command is enabled when a
// handler is bound to it and its rule allows it; commands of features still to come have no
// handler and stay disabled.
class MainActions
{
public:
    explicit MainActions(QMainWindow *window);

    QAction *action(const CommandId &id) const;
    QMenu *menu(const MenuId &id) const;
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *popup() const { return m_popup; }
    QMenu *reopenMenu() const { return menu(Menus::FileReopen); }

    // The two items of a sort type (menu and pop-up).
    QList<QAction *> sortItems(int sortType) const { return m_sortItems.value(sortType); }
    QList<QAction *> allSortItems() const;

    // Makes `slot` (a member of `receiver`, or a functor run in its context) the command's
    // handler. `condition`, when given, is one more thing the command needs to be enabled.
    template <typename Receiver, typename Slot>
    QAction *bind(const CommandId &id, const Receiver *receiver, Slot slot, std::function<bool()> condition = {})
    {
        QAction *command = action(id);
        QObject::connect(command, &QAction::triggered, receiver, slot);
        markBound(id, std::move(condition));
        return command;
    }
    bool isBound(const CommandId &id) const;

    // Enabled and shown as an open book allows.
    void setBookOpen(bool open);
    // Asks every command's rule again (after a condition of a bound command changed).
    void refreshEnabled();

private:
    struct Entry
    {
        const CommandId *id = nullptr;
        QAction *action = nullptr;
        bool bound = false;
        std::function<bool()> condition;
    };

    QAction *add(QMenu *menu, const CommandId &id);
    QMenu *addMenu(QMenu *parent, const MenuId &id);
    void markBound(const CommandId &id, std::function<bool()> condition);
    void buildFileMenu();
    void buildEditMenu();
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
    QHash<QString, Entry> m_commands;
    QHash<QString, QMenu *> m_menus;
    QList<const MenuId *> m_menuIds;
    QHash<int, QList<QAction *>> m_sortItems;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_popup = nullptr;
    bool m_bookOpen = false;
};
