#include "app/ui/MainActions.h"

#include "app/ui/ToolbarIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <array>

namespace {

struct SortItem
{
    int type;
    const char *caption;
    const char *hintName; // "Sort entries by " + this; empty: no hint
    const char *submenu;  // nullptr: top level
};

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

// Commands whose features come later: present in the menus, never enabled yet.
const QStringList kPending = {
    QStringLiteral("itmSearchFind"),
    QStringLiteral("itmSearchFindNext"),
    QStringLiteral("itmSearchReplace"),
    QStringLiteral("itmSearchGoto"),
    QStringLiteral("itmToolsCopyAddress"),
    QStringLiteral("itmToolsWriteDocument"),
    QStringLiteral("popCopyAddress"),
};

// Disabled while no book is open (the pending ones stay disabled anyway).
const QStringList kNeedBook = {
    QStringLiteral("popAdd"),
    QStringLiteral("popDelete"),
    QStringLiteral("popSave"),
    QStringLiteral("popPrint"),
    QStringLiteral("popPrintEnvelope"),
    QStringLiteral("itmFileSave"),
    QStringLiteral("itmFileSaveAs"),
    QStringLiteral("itmFileClose"),
    QStringLiteral("itmFilePrint"),
    QStringLiteral("itmFilePrintEnvelope"),
    QStringLiteral("itmFilePreview"),
    QStringLiteral("itmSearchFind"),
    QStringLiteral("itmSearchFindNext"),
    QStringLiteral("itmSearchReplace"),
    QStringLiteral("itmSearchGoto"),
    QStringLiteral("itmBookNext"),
    QStringLiteral("itmBookPrevious"),
    QStringLiteral("itmBookNextTab"),
    QStringLiteral("itmBookPreviousTab"),
    QStringLiteral("itmBookFirst"),
    QStringLiteral("itmBookLast"),
    QStringLiteral("itmBookAdd"),
    QStringLiteral("itmBookDelete"),
    QStringLiteral("itmBookDuplicate"),
    QStringLiteral("itmBookOptions"),
    QStringLiteral("itmToolsCopyAddress"),
    QStringLiteral("itmToolsCheckBirthdays"),
};
const QStringList kMenusNeedBook = {QStringLiteral("mnuFileExport"), QStringLiteral("mnuToolsSortBy"),
                                    QStringLiteral("mnuPopupSortBy")};
const QStringList kMenusHiddenWithoutBook = {QStringLiteral("mnuView"), QStringLiteral("mnuSearch"),
                                             QStringLiteral("mnuEntry"), QStringLiteral("mnuBook")};

} // namespace

MainActions::MainActions(QMainWindow *window) : m_window(window)
{
    buildFileMenu();
    buildViewMenu();
    buildSearchMenu();
    buildEntryMenu();
    buildBookMenu();
    buildToolsMenu();
    buildHelpMenu();
    buildPopup();
    buildToolBar();
    for (const QString &name : kPending)
        m_actions.value(name)->setEnabled(false);
}

QAction *MainActions::action(const QString &name) const
{
    return m_actions.value(name);
}

QMenu *MainActions::menu(const QString &name) const
{
    return m_menus.value(name);
}

QList<QAction *> MainActions::allSortItems() const
{
    QList<QAction *> all;
    for (const QList<QAction *> &items : m_sortItems)
        all += items;
    return all;
}

bool MainActions::isAvailable(QAction *action) const
{
    return !kPending.contains(action->objectName());
}

QAction *MainActions::add(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut,
                          const QString &hint)
{
    auto *action = new QAction(caption, m_window);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    action->setStatusTip(hint);
    if (menu)
        menu->addAction(action);
    m_actions.insert(name, action);
    return action;
}

void MainActions::buildFileMenu()
{
    QMenu *file = m_window->menuBar()->addMenu(QStringLiteral("&File"));
    m_menus.insert(QStringLiteral("mnuFile"), file);
    add(file, "itmFileNew", "&New", "Ctrl+N", "Create a new phone book");
    add(file, "itmFileOpen", "&Open...", "Ctrl+O", "Open an existing phone book");
    add(file, "itmFileSave", "&Save", "Ctrl+S", "Save current phone book");
    add(file, "itmFileSaveAs", "Save &As...", {}, "Save current phone book under a different file name");
    QMenu *reopen = file->addMenu(QStringLiteral("Re-open"));
    m_menus.insert(QStringLiteral("mnuFileReopen"), reopen);
    add(reopen, "itmReopenPleaseChoose", "Please choose:")->setEnabled(false);
    add(file, "itmFileClose", "&Close", {}, "Close the current phonebook");
    file->addSeparator();
    QMenu *import = file->addMenu(QStringLiteral("&Import"));
    m_menus.insert(QStringLiteral("mnuFileImport"), import);
    add(import, "itmImportCSV", "Comma-delimited file (CSV)");
    QMenu *exportMenu = file->addMenu(QStringLiteral("&Export"));
    m_menus.insert(QStringLiteral("mnuFileExport"), exportMenu);
    add(exportMenu, "itmExportNetscapeAdrBook", "Netscape Address Book");
    add(exportMenu, "itmExportNetscapeBookmarks", "Netscape Bookmarks");
    add(exportMenu, "itmExportIEFavorites", "Internet Explorer's Favorites");
    add(exportMenu, "itmExportEudora", "Eudora Pro Address Book");
    add(exportMenu, "itmExportCSV", "Comma-Delimited file (CSV)");
    add(exportMenu, "itmExportText", "Text file");
    add(exportMenu, "itmExportExcel", "Excel");
    add(file, "itmFileMerge", "Merge two phone books");
    file->addSeparator();
    add(file, "itmFilePreview", "Pre&view");
    add(file, "itmFilePrint", "&Print a phone book", "Ctrl+P");
    add(file, "itmFilePrintEnvelope", "Print an &envelope", "Ctrl+Shift+P");
    add(file, "itmFilePrinterSetup", "Printer &Setup");
    file->addSeparator();
    add(file, "itmFileExit", "E&xit", {}, "Exit Telvane 97");
}

void MainActions::buildViewMenu()
{
    QMenu *view = m_window->menuBar()->addMenu(QStringLiteral("&View"));
    m_menus.insert(QStringLiteral("mnuView"), view);
    add(view, "itmViewPersonal", "Personal Info", "Ctrl+Shift+1");
    add(view, "itmViewSupplementary", "Supplementary Info", "Ctrl+Shift+2");
    add(view, "itmViewBusiness", "Business Info", "Ctrl+Shift+3");
}

void MainActions::buildSearchMenu()
{
    QMenu *search = m_window->menuBar()->addMenu(QStringLiteral("&Search"));
    m_menus.insert(QStringLiteral("mnuSearch"), search);
    add(search, "itmSearchFind", "&Find...", "Ctrl+F");
    add(search, "itmSearchFindNext", "Find next", "F3");
    add(search, "itmSearchReplace", "R&eplace...", "Ctrl+R");
    add(search, "itmSearchGoto", "&Go To...", "Ctrl+G");
}

void MainActions::buildEntryMenu()
{
    QMenu *entry = m_window->menuBar()->addMenu(QStringLiteral("&Entry"));
    m_menus.insert(QStringLiteral("mnuEntry"), entry);
    add(entry, "itmDialPhone1", "Dial personal phone # 1", "Ctrl+1", "Dial selected number (Ctrl+1)");
    add(entry, "itmDialPhone2", "Dial personal phone # 2", "Ctrl+2", "Dial selected number (Ctrl+2)");
    add(entry, "itmDialFax", "Dial personal fax", "Ctrl+3", "Launches Windows Messaging (Ctrl+3)");
    add(entry, "itmDialWorkPhone", "Dial personal work phone", "Ctrl+4", "Dial selected number (Ctrl+4)");
    add(entry, "itmDialCellular", "Dial personal cellular phone", "Ctrl+5", "Dial selected number (Ctrl+5)");
    add(entry, "itmDialPager", "Dial personal pager", "Ctrl+6", "Dial selected number (Ctrl+6)");
    add(entry, "itmDialCiePhone", "Dial business phone", "Ctrl+7", "Dial selected number (Ctrl+7)");
    add(entry, "itmDialCieFax", "Dial business fax", "Ctrl+8", "Launches Windows Messaging (Ctrl+8)");
    entry->addSeparator();
    // The View items own Ctrl+Shift+1 to 3; these show the keys but only the last one takes it.
    add(entry, "itmSendEMail", "Leave personal E-Mail\tCtrl+Shift+1");
    add(entry, "itmBrowseWebSite", "Connect to personal web site\tCtrl+Shift+2");
    add(entry, "itmSendCieEMail", "Leave business E-Mail\tCtrl+Shift+3");
    add(entry, "itmBrowseCieWebSite", "Connect to business web site", "Ctrl+Shift+4");
    for (QAction *a : entry->actions())
        a->setEnabled(false); // dialing and launching come with their own feature
}

void MainActions::buildBookMenu()
{
    QMenu *book = m_window->menuBar()->addMenu(QStringLiteral("Phone &Book"));
    m_menus.insert(QStringLiteral("mnuBook"), book);
    add(book, "itmBookNext", "&Next entry", "PgDown", "Next entry in your phone book");
    add(book, "itmBookPrevious", "&Previous entry", "PgUp", "Previous entry in your phone book");
    add(book, "itmBookNextTab", "Next Tab", "Ctrl+PgDown");
    add(book, "itmBookPreviousTab", "Previous Tab", "Ctrl+PgUp");
    add(book, "itmBookFirst", "First entry", "Ctrl+Home", "Go to the first entry of the phone book");
    add(book, "itmBookLast", "Last entry", "Ctrl+End", "Go to the last entry of the phone book");
    book->addSeparator();
    add(book, "itmBookAdd", "&Add an entry", "Ctrl+A", "Add an entry to your phone book");
    add(book, "itmBookDuplicate", "D&uplicate entry", "Ctrl+U", "Duplicate this entry");
    add(book, "itmBookDelete", "&Delete this entry", "Ctrl+D", "Delete this entry from your phone book");
    book->addSeparator();
    add(book, "itmBookOptions", "&Options");
}

void MainActions::buildSortMenu(QMenu *into, bool popup)
{
    QHash<QString, QMenu *> submenus;
    for (const SortItem &item : kSortItems) {
        QMenu *target = into;
        if (item.submenu) {
            const QString title = QString::fromLatin1(item.submenu);
            if (!submenus.contains(title)) {
                QMenu *sub = into->addMenu(title);
                if (title == QLatin1String("Business"))
                    sub->menuAction()->setStatusTip(QStringLiteral("Sort entries by Company"));
                submenus.insert(title, sub);
            }
            target = submenus.value(title);
        }
        QString caption = QString::fromLatin1(item.caption);
        if (popup && item.type == 12)
            caption = QStringLiteral("&First name");
        const QString hint =
            *item.hintName ? QStringLiteral("Sort entries by ") + QString::fromLatin1(item.hintName) : QString();
        QAction *action =
            add(target, QStringLiteral("%1SortBy%2").arg(popup ? "pop" : "itm").arg(item.type), caption, {}, hint);
        action->setCheckable(true);
        action->setData(item.type);
        m_sortItems[item.type].append(action);
    }
}

void MainActions::buildToolsMenu()
{
    QMenu *tools = m_window->menuBar()->addMenu(QStringLiteral("&Tools"));
    m_menus.insert(QStringLiteral("mnuTools"), tools);
    QMenu *sortBy = tools->addMenu(QStringLiteral("&Sort by"));
    m_menus.insert(QStringLiteral("mnuToolsSortBy"), sortBy);
    buildSortMenu(sortBy, false);
    add(tools, "itmToolsCopyAddress", "Copy &address to clipboard");
    add(tools, "itmToolsWriteDocument", "&Write a document");
    add(tools, "itmToolsCheckBirthdays", "Check &birthdays");
    tools->addSeparator();
    add(tools, "itmToolsUpdate", "&Update Telvane PRO 97");
    add(tools, "itmToolsOptions", "&Options");
}

void MainActions::buildHelpMenu()
{
    QMenu *help = m_window->menuBar()->addMenu(QStringLiteral("&Help"));
    m_menus.insert(QStringLiteral("mnuHelp"), help);
    add(help, "itmHelpAbout", "&About...");
    QMenu *web = help->addMenu(QStringLiteral("Web Support"));
    m_menus.insert(QStringLiteral("mnuHelpWebSupport"), web);
    for (const char *caption : {"Read the FAQ", "Download latest version", "Connect to Quenz Web site",
                                "What's new in this version", "What's been fixed in this version"})
        add(web, QStringLiteral("itmWeb%1").arg(web->actions().size() + 1), QString::fromLatin1(caption))
            ->setEnabled(false); // the support addresses come with the launchers
}

void MainActions::buildPopup()
{
    m_popup = new QMenu(m_window);
    m_popup->setObjectName(QStringLiteral("mnuPopup"));
    m_menus.insert(QStringLiteral("mnuPopup"), m_popup);
    add(m_popup, "popCopy", "&Copy", "Ctrl+C")->setShortcutContext(Qt::WidgetShortcut);
    add(m_popup, "popCut", "Cu&t", "Ctrl+X")->setShortcutContext(Qt::WidgetShortcut);
    add(m_popup, "popPaste", "&Paste", "Ctrl+V")->setShortcutContext(Qt::WidgetShortcut);
    m_popup->addSeparator();
    add(m_popup, "popCopyAddress", "Copy Address");
    add(m_popup, "popAdd", "&Add an entry");
    add(m_popup, "popDelete", "&Delete this entry");
    QMenu *sortBy = m_popup->addMenu(QStringLiteral("S&ort by"));
    m_menus.insert(QStringLiteral("mnuPopupSortBy"), sortBy);
    buildSortMenu(sortBy, true);
    add(m_popup, "popSave", "&Save");
    add(m_popup, "popPrint", "&Print a phone book");
    add(m_popup, "popPrintEnvelope", "Print an &enveloppe");
    m_popup->addSeparator();
    add(m_popup, "popExit", "E&xit");
}

void MainActions::buildToolBar()
{
    m_toolBar = m_window->addToolBar(QStringLiteral("Commands"));
    m_toolBar->setObjectName(QStringLiteral("tbMain"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct
    {
        const char *name, *caption, *hint, *command, *icon;
    } buttons[] = {
        {"tbOpen", "Open", "Open an existing phone book (Ctrl+O)", "itmFileOpen", "open"},
        {"tbSave", "Save", "Save phone book (Ctrl+S)", "itmFileSave", "save"},
        {"tbPrint", "Print", "Print phone book (Ctrl+P)", "itmFilePrint", "print"},
        {"tbPrintEnvelope", "Pr.Env.", "Print an envelope for current entry (Shift+Ctrl+P)", "itmFilePrintEnvelope",
         "envelope"},
        {"tbPreview", "Preview", "Preview phone book", "itmFilePreview", "preview"},
        {"tbFind", "Find", "Find... (Ctrl+F)", "itmSearchFind", "find"},
        {"tbFindNext", "Find Nxt", "Find next (F3)", "itmSearchFindNext", "findnext"},
        {"tbGoto", "Go to", "Go to an entry (Ctrl+G) or Right-Click for a sorted list", "itmSearchGoto", "goto"},
        {"tbNext", "Next", "Browse next entry (Pg Dn)", "itmBookNext", "next"},
        {"tbPrev", "Prev", "Browse previous entry (Pg Up)", "itmBookPrevious", "prev"},
        {"tbDelete", "Delete", "Delete this entry from your phone book (Ctrl+D)", "itmBookDelete", "delete"},
        {"tbAdd", "Add", "Add an entry to your phone book (Ctrl+A)", "itmBookAdd", "add"},
    };
    for (const auto &b : buttons) {
        QAction *button = add(nullptr, b.name, b.caption, {}, b.hint);
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setIcon(toolbarIcon(QString::fromLatin1(b.icon)));
        QAction *command = m_actions.value(QString::fromLatin1(b.command));
        QObject::connect(button, &QAction::triggered, command, &QAction::trigger);
        QObject::connect(command, &QAction::changed, button,
                         [button, command] { button->setEnabled(command->isEnabled()); });
        button->setEnabled(command->isEnabled());
        m_toolBar->addAction(button);
    }
}

void MainActions::setBookOpen(bool open)
{
    for (const QString &name : kNeedBook) {
        QAction *a = m_actions.value(name);
        a->setEnabled(open && isAvailable(a));
    }
    for (const QString &name : kMenusNeedBook)
        m_menus.value(name)->setEnabled(open);
    for (const QString &name : kMenusHiddenWithoutBook) {
        m_menus.value(name)->menuAction()->setVisible(open);
        m_menus.value(name)->setEnabled(open);
    }
}
