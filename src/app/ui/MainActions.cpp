/*
 * Builds every menu, the tool bar and the pop-up menu of the main window from CommandId and MenuId
 * table entries, and keeps each action in a hash under its object name so that action(), isBound()
 * and markBound() can find it again. The constructor builds the menus in menu-bar order, then the
 * pop-up and the tool bar, and ends with setBookOpen(false) so that the state without a book
 * applies from the start. A command is enabled by refreshEnabled() only when bind() has marked it
 * bound, its Needs rule allows it in the current book state, and its optional condition returns
 * true. Sort items are plain checkable actions kept per sort type, apart from the commands, so
 * refreshEnabled() never touches them.
 */
#include "app/ui/MainActions.h"

#include "app/ui/ToolbarIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <array>

namespace {

// One item of the Sort by menus; `type` becomes the action's data and the key of m_sortItems.
struct SortItem
{
    int type;
    const char *caption;
    const char *hintName; // "Sort entries by " + this; empty: no hint
    const char *submenu;  // nullptr: top level
};

// Table order is menu order, not type order (12 follows 1, 17 comes last); a submenu is created at
// the first item that names it.
const std::array<SortItem, 19> kSortItems = {{
    {1, "&Last name", "Last name", nullptr},
    {12, "&First Name", "First name", nullptr},
    {2, "&Town", "Town", nullptr},
    {3, "Pro&vince/State", "Province/State", nullptr},
    {4, "&Country", "Country", nullptr},
    {5, "P&ostal code", "Postal code", nullptr},
    {6, "&Phone number", "Phone numbers", nullptr},
    {7, "Ce&llullar", "Cellular", nullptr},
    {8, "Pa&ger", "Pager", nullptr},
    {9, "&E-Mail", "E-Mail", nullptr},
    {10, "&Web site", "Web site", nullptr},
    {11, "&Birthday", "Birthday", nullptr},
    {13, "&Title", "", "Supplemental"},
    {14, "&Profession", "", "Supplemental"},
    {15, "Company &Name", "", "Business"},
    {16, "Company &Town", "", "Business"},
    {18, "Company &Postal code", "", "Business"},
    {19, "Company Pro&v/State", "", "Business"},
    {17, "Company &Country", "", "Business"},
}};

} // namespace

MainActions::MainActions(QMainWindow *window) : m_window(window)
{
    // Each top-level menu is appended to the menu bar, so this call order is the menu bar's
    // left-to-right order. add() looks up the target of a command whose `runs` is set, so a target
    // must already be built; the pop-up and the tool bar come after all the menus.
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildSearchMenu();
    buildEntryMenu();
    buildBookMenu();
    buildToolsMenu();
    buildHelpMenu();
    buildPopup();
    buildToolBar();
    // Every command is still unbound here, so all of them start disabled; this call also greys or
    // hides the menus whose rule needs a book.
    setBookOpen(false);
}

QAction *MainActions::action(const CommandId &id) const
{
    // An unknown id finds a default Entry, whose action is nullptr, so the caller gets nullptr
    // rather than an error.
    return m_commands.value(QString::fromLatin1(id.name)).action;
}

QMenu *MainActions::menu(const MenuId &id) const
{
    // Returns nullptr for a menu id that was never added.
    return m_menus.value(QString::fromLatin1(id.name));
}

QList<QAction *> MainActions::allSortItems() const
{
    // QHash iteration order is arbitrary, so the result does not follow the table's order.
    QList<QAction *> all;
    for (const QList<QAction *> &items : m_sortItems)
        all += items;
    return all;
}

bool MainActions::isBound(const CommandId &id) const
{
    // An unknown id counts as not bound.
    return m_commands.value(QString::fromLatin1(id.name)).bound;
}

QAction *MainActions::add(QMenu *menu, const CommandId &id)
{
    // The window is the action's parent, so the action lives as long as the window whether or not
    // a menu shows it.
    auto *action = new QAction(QString::fromUtf8(id.caption), m_window);
    action->setObjectName(QString::fromLatin1(id.name));
    // An empty shortcut string leaves the action with no key.
    if (*id.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(id.shortcut)));
    action->setStatusTip(QString::fromUtf8(id.hint));
    if (menu)
        menu->addAction(action);
    if (const CommandId *target = id.runs) {
        // A second place of a command: it runs that command and is enabled with it.
        QAction *command = this->action(*target);
        Q_ASSERT(command);
        QObject::connect(action, &QAction::triggered, command, &QAction::trigger);
        // The copy tracks every later enabled change of its command, so refreshEnabled() only
        // needs to set the command itself.
        QObject::connect(command, &QAction::changed, action,
                         [action, command] { action->setEnabled(command->isEnabled()); });
        // Takes over the state the command already has, since changed() only reports later
        // changes.
        action->setEnabled(command->isEnabled());
    }
    // Starts unbound: the command stays disabled until bind() reaches markBound().
    m_commands.insert(action->objectName(), Entry{&id, action, false, {}});
    return action;
}

QMenu *MainActions::addMenu(QMenu *parent, const MenuId &id)
{
    const QString caption = QString::fromUtf8(id.caption);
    // A null parent puts the menu on the menu bar; otherwise it becomes a submenu of `parent`.
    QMenu *menu = parent ? parent->addMenu(caption) : m_window->menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(id.name));
    m_menus.insert(menu->objectName(), menu);
    // setBookOpen() walks this list to apply each menu's rule; the pop-up, registered directly in
    // buildPopup(), is not in it and so never gets a rule applied.
    m_menuIds.append(&id);
    return menu;
}

void MainActions::markBound(const CommandId &id, std::function<bool()> condition)
{
    auto it = m_commands.find(QString::fromLatin1(id.name));
    // Only a command itself can be bound; a second place (`runs` set) always follows its command.
    Q_ASSERT(it != m_commands.end() && !id.runs);
    it->bound = true;
    it->condition = std::move(condition);
    // Re-evaluates all commands at once so that the new handler and condition take effect
    // immediately.
    refreshEnabled();
}

void MainActions::refreshEnabled()
{
    for (const Entry &entry : std::as_const(m_commands)) {
        // Second places are skipped because their state comes from their command's changed()
        // signal.
        if (entry.id->runs)
            continue;
        const bool allowed = entry.id->needs == Needs::Nothing || m_bookOpen;
        // For example, a bound command whose Needs is not Nothing and that has no condition is
        // enabled only while a book is open; an unbound command is always disabled. The condition
        // is called on every refresh.
        entry.action->setEnabled(entry.bound && allowed && (!entry.condition || entry.condition()));
    }
}

void MainActions::setBookOpen(bool open)
{
    m_bookOpen = open;
    refreshEnabled();
    for (const MenuId *id : std::as_const(m_menuIds)) {
        QMenu *menu = m_menus.value(QString::fromLatin1(id->name));
        // A NeedsBook menu stays on the menu bar but greyed; a HiddenWithoutBook menu also leaves
        // the bar. Menus with any other rule are left as they are.
        if (id->rule == MenuRule::NeedsBook) {
            menu->setEnabled(open);
        } else if (id->rule == MenuRule::HiddenWithoutBook) {
            menu->menuAction()->setVisible(open);
            menu->setEnabled(open);
        }
    }
}

void MainActions::buildFileMenu()
{
    QMenu *file = addMenu(nullptr, Menus::File);
    add(file, Cmd::FileNew);
    add(file, Cmd::FileOpen);
    add(file, Cmd::FileSave);
    add(file, Cmd::FileSaveAs);
    QMenu *reopen = addMenu(file, Menus::FileReopen);
    add(reopen, Cmd::ReopenPleaseChoose);
    add(file, Cmd::FileClose);
    file->addSeparator();
    QMenu *import = addMenu(file, Menus::FileImport);
    add(import, Cmd::ImportCsv);
    add(import, Cmd::ImportVCard);
    QMenu *exportMenu = addMenu(file, Menus::FileExport);
    // The list's order is the Export submenu's order.
    for (const CommandId *id :
         {&Cmd::ExportNetscapeAddressBook, &Cmd::ExportNetscapeBookmarks, &Cmd::ExportFavorites, &Cmd::ExportEudora,
          &Cmd::ExportCsv, &Cmd::ExportText, &Cmd::ExportExcel, &Cmd::ExportVCard})
        add(exportMenu, *id);
    add(file, Cmd::FileMerge);
    file->addSeparator();
    add(file, Cmd::FilePreview);
    add(file, Cmd::FilePrint);
    add(file, Cmd::FilePrintEnvelope);
    add(file, Cmd::FilePrinterSetup);
    file->addSeparator();
    add(file, Cmd::FileExit);
}

void MainActions::buildEditMenu()
{
    QMenu *edit = addMenu(nullptr, Menus::Edit);
    add(edit, Cmd::EditUndo);
    add(edit, Cmd::EditRedo);
}

void MainActions::buildViewMenu()
{
    QMenu *view = addMenu(nullptr, Menus::View);
    add(view, Cmd::ViewPersonal);
    add(view, Cmd::ViewSupplementary);
    add(view, Cmd::ViewBusiness);
}

void MainActions::buildSearchMenu()
{
    QMenu *search = addMenu(nullptr, Menus::Search);
    add(search, Cmd::SearchFind);
    add(search, Cmd::SearchFindNext);
    add(search, Cmd::SearchReplace);
    add(search, Cmd::SearchGoto);
}

void MainActions::buildEntryMenu()
{
    QMenu *entry = addMenu(nullptr, Menus::Entry);
    for (const CommandId *id : {&Cmd::DialPhone1, &Cmd::DialPhone2, &Cmd::DialFax, &Cmd::DialWorkPhone,
                                &Cmd::DialCellular, &Cmd::DialPager, &Cmd::DialCiePhone, &Cmd::DialCieFax})
        add(entry, *id);
    entry->addSeparator();
    for (const CommandId *id : {&Cmd::SendEMail, &Cmd::BrowseWebSite, &Cmd::SendCieEMail, &Cmd::BrowseCieWebSite})
        add(entry, *id);
}

void MainActions::buildBookMenu()
{
    QMenu *book = addMenu(nullptr, Menus::Book);
    add(book, Cmd::BookNext);
    add(book, Cmd::BookPrevious);
    add(book, Cmd::BookNextTab);
    add(book, Cmd::BookPreviousTab);
    add(book, Cmd::BookFirst);
    add(book, Cmd::BookLast);
    book->addSeparator();
    add(book, Cmd::BookAdd);
    add(book, Cmd::BookDuplicate);
    add(book, Cmd::BookDelete);
    book->addSeparator();
    add(book, Cmd::BookOptions);
}

// Called twice, for the Tools menu (popup false) and the pop-up (popup true), so each sort type
// ends up with exactly one item in each place, which is what sortItems() returns. The submenu hash
// is local, so each call makes its own Supplemental and Business submenus.
void MainActions::buildSortMenu(QMenu *into, bool popup)
{
    QHash<QString, QMenu *> submenus;
    for (const SortItem &item : kSortItems) {
        QMenu *target = into;
        if (item.submenu) {
            const QString title = QString::fromLatin1(item.submenu);
            if (!submenus.contains(title)) {
                QMenu *sub = into->addMenu(title);
                // Of the two submenus, only Business gets a status tip.
                if (title == QLatin1String("Business"))
                    sub->menuAction()->setStatusTip(QStringLiteral("Sort entries by Company"));
                submenus.insert(title, sub);
            }
            target = submenus.value(title);
        }
        QString caption = QString::fromLatin1(item.caption);
        // The pop-up writes type 12 as "&First name", not "&First Name".
        if (popup && item.type == 12)
            caption = QStringLiteral("&First name");
        auto *action = new QAction(caption, m_window);
        // For example, type 12 gets the name "itmSortBy12" in the Tools menu and "popSortBy12" in
        // the pop-up.
        action->setObjectName(QStringLiteral("%1SortBy%2").arg(popup ? "pop" : "itm").arg(item.type));
        // Items with an empty hint name (those of the submenus) get no status tip.
        if (*item.hintName)
            action->setStatusTip(QStringLiteral("Sort entries by ") + QString::fromLatin1(item.hintName));
        action->setCheckable(true);
        action->setData(item.type);
        target->addAction(action);
        m_sortItems[item.type].append(action);
    }
}

void MainActions::buildToolsMenu()
{
    QMenu *tools = addMenu(nullptr, Menus::Tools);
    buildSortMenu(addMenu(tools, Menus::ToolsSortBy), false);
    add(tools, Cmd::ToolsCopyAddress);
    add(tools, Cmd::ToolsWriteDocument);
    add(tools, Cmd::ToolsCheckBirthdays);
    add(tools, Cmd::ToolsFindDuplicates);
    tools->addSeparator();
    add(tools, Cmd::ToolsUpdate);
    add(tools, Cmd::ToolsOptions);
}

void MainActions::buildHelpMenu()
{
    QMenu *help = addMenu(nullptr, Menus::Help);
    add(help, Cmd::HelpAbout);
    QMenu *web = addMenu(help, Menus::HelpWebSupport);
    for (const CommandId *id : {&Cmd::WebFaq, &Cmd::WebDownload, &Cmd::WebHome, &Cmd::WebWhatsNew, &Cmd::WebWhatsFixed})
        add(web, *id);
}

void MainActions::buildPopup()
{
    m_popup = new QMenu(m_window);
    m_popup->setObjectName(QString::fromLatin1(Menus::Popup.name));
    m_menus.insert(m_popup->objectName(), m_popup);
    for (const CommandId *id : {&Cmd::PopupCopy, &Cmd::PopupCut, &Cmd::PopupPaste})
        add(m_popup, *id)->setShortcutContext(Qt::WidgetShortcut);
    m_popup->addSeparator();
    add(m_popup, Cmd::PopupCopyAddress);
    add(m_popup, Cmd::PopupAdd);
    add(m_popup, Cmd::PopupDelete);
    buildSortMenu(addMenu(m_popup, Menus::PopupSortBy), true);
    add(m_popup, Cmd::PopupSave);
    add(m_popup, Cmd::PopupPrint);
    add(m_popup, Cmd::PopupPrintEnvelope);
    m_popup->addSeparator();
    add(m_popup, Cmd::PopupExit);
}

void MainActions::buildToolBar()
{
    m_toolBar = m_window->addToolBar(QStringLiteral("Commands"));
    m_toolBar->setObjectName(QStringLiteral("tbMain"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct
    {
        const CommandId &id;
        const char *icon;
    } buttons[] = {
        {Cmd::ToolOpen, "open"},         {Cmd::ToolSave, "save"},
        {Cmd::ToolPrint, "print"},       {Cmd::ToolPrintEnvelope, "envelope"},
        {Cmd::ToolPreview, "preview"},   {Cmd::ToolFind, "find"},
        {Cmd::ToolFindNext, "findnext"}, {Cmd::ToolGoto, "goto"},
        {Cmd::ToolNext, "next"},         {Cmd::ToolPrevious, "prev"},
        {Cmd::ToolDelete, "delete"},     {Cmd::ToolAdd, "add"},
    };
    // Tool bar buttons are commands added without a menu; each one's tooltip repeats its status
    // hint.
    for (const auto &b : buttons) {
        QAction *button = add(nullptr, b.id);
        button->setToolTip(QString::fromUtf8(b.id.hint));
        button->setIcon(toolbarIcon(QString::fromLatin1(b.icon)));
        m_toolBar->addAction(button);
    }
}
