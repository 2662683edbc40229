/*
 * Builds and wires the main window. The constructor creates the book session with its prompt,
 * password and log services, then the actions, status panels, entry editor, file commands and tray
 * icon. It binds the menu commands through connectCommands and ends in the no-book state.
 * bookOpened, bookClosed and bookSaved are driven by file-command signals and the import/export
 * callback, and they keep the caption, actions, editor and status panels in step with the session.
 * Status tips go to the hint panel, and two timers poll for birthdays and tray availability.
 */
#include "app/ui/TMainWindow.h"

#include "app/ui/EditCommands.h"
#include "app/ui/EntryEditor.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TrayIcon.h"
#include "comm/ui/CommCommands.h"
#include "core/StoredPath.h"
#include "dedup/ui/DuplicateCommands.h"
#include "exchange/ui/ImportExportCommands.h"
#include "platform/SystemInfo.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"
#include "prefs/ui/FontConversion.h"
#include "print/ui/PrintCommandHandlers.h"
#include "search/ui/SearchCommands.h"
#include "storage/ReopenList.h"
#include "storage/ui/DialogPasswordCheck.h"
#include "storage/ui/TKXFileGauge.h"
#include "support/MiscUtils.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>

TMainWindow::TMainWindow(ProgramSettings &settings, const QString &configPath, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_configPath(configPath),
      m_generalLog(StoredPath::read(settings.record.GeneralLogFilename), SystemInfo::userName()), m_prompts(this),
      m_passwordCheck(std::make_unique<DialogPasswordCheck>(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    // The log, prompts and password check are declared before m_session. So they are built before
    // the session that receives them, and destroyed after it.
    m_session =
        std::make_unique<BookSession>(settings, BookSession::Services{m_prompts, *m_passwordCheck, m_generalLog});
    m_actions = std::make_unique<MainActions>(this);
    m_panels = std::make_unique<StatusPanels>(statusBar());
    m_editor = new EntryEditor(this);
    // The pages' context menu is the shared pop-up, whose Copy, Cut and Paste items are bound in
    // connectCommands.
    m_editor->setPagesContextMenu(m_actions->popup());
    setCentralWidget(m_editor);
    m_fileCommands = new FileCommands(*m_session, settings, this);
    // File commands get two callbacks: one opens a progress gauge for an operation and returns a
    // reporter, the other closes it. At most one gauge exists at a time, because opening deletes
    // any gauge still left.
    m_fileCommands->setGaugeFactory(
        [this](const QString &operation, const QString &path) -> std::function<void(int)> {
            delete m_gauge;
            m_gauge = new TKXFileGauge(this, operation, QFileInfo(path).fileName());
            // The reporter checks m_gauge because it may still be called after the closing
            // callback cleared it; such reports are dropped.
            return [this](int percent) {
                if (m_gauge)
                    m_gauge->setProgress(percent);
            };
        },
        [this] {
            delete m_gauge;
            m_gauge = nullptr;
        });
    m_tray = new TrayIcon(this);
    // The session calls this with true when it starts building the ordered index and with false
    // when it is done.
    m_session->setSortingNotice([this](bool busy) { showSorting(busy); });

    connectCommands();
    new SearchCommands(*this, settings);
    new CommCommands(*this, settings);
    new DuplicateCommands(*this);
    new EditCommands(*this, settings);
    // The order here matters. Panels are blanked, fonts applied and the reopen menu filled from
    // the settings, then bookClosed puts the actions and editor into the no-book state before any
    // book is loaded.
    m_panels->clearAll();
    applyFonts();
    rebuildReopenMenu();
    resetCaption();
    bookClosed();
    // The hint quotes the user's date pattern, so it matches the format that dates are checked
    // against.
    m_editor->setBirthdayHint(
        QStringLiteral("Enter date of format \"%1\" or empty string. Double click for a calendar.")
            .arg(DateText::userFormat().pattern));

    m_keyStateTimer.setInterval(200);
    m_birthdayTimer.setInterval(60000);
    m_trayCheckTimer.setInterval(1000);
    connect(&m_birthdayTimer, &QTimer::timeout, this, &TMainWindow::birthdayTick);
    connect(&m_trayCheckTimer, &QTimer::timeout, this, [this] {
        // A desktop panel that restarts brings a new notification area: show the icon there again.
        const bool available = m_tray->available();
        if (available && !m_trayWasAvailable)
            m_tray->reRegister();
        m_trayWasAvailable = available;
    });
    // The flag is seeded with the current state, so an icon already shown at start-up is not
    // registered again on the first tick. Only a change from unavailable to available re-registers
    // it.
    m_trayWasAvailable = m_tray->available();
    // Birthdays are checked every minute and the tray every second, for the whole life of the
    // window.
    m_birthdayTimer.start();
    m_trayCheckTimer.start();
}

TMainWindow::~TMainWindow()
{
    // Closing the widgets below moves the focus: nothing may reach the history or the commands
    // once they are gone.
    m_editor->setHistory(nullptr);
    m_session->history().setChangedNotice({});
}

void TMainWindow::connectCommands()
{
    MainActions &a = *m_actions;
    // The print handlers need the session, so connectCommands must run after m_session is created.
    m_printCommands = new PrintCommandHandlers(this, *m_session, m_settings);
    a.bind(Cmd::FilePrint, m_printCommands, &PrintCommandHandlers::FilePrint);
    a.bind(Cmd::FilePreview, m_printCommands, &PrintCommandHandlers::FilePreview);
    a.bind(Cmd::FilePrintEnvelope, m_printCommands, &PrintCommandHandlers::FilePrintEnveloppe);
    a.bind(Cmd::FilePrinterSetup, m_printCommands, &PrintCommandHandlers::FilePrinterSetup);
    // Import and export get two callbacks. The first offers to save pending changes and lets the
    // operation go ahead unless the user cancels. The second re-syncs the window afterwards,
    // choosing bookOpened or bookClosed by whether the session holds a book.
    m_exchange = std::make_unique<ImportExportCommands>(ImportExportCommands::Context{
        this, *m_session, m_settings, [this] { return m_fileCommands->verifySaving() != FileCommands::Answer::Cancel; },
        [this] { m_session->hasOpenBook() ? bookOpened() : bookClosed(); }});
    // The lambdas keep a raw pointer; m_exchange owns the object and lives as long as the window.
    ImportExportCommands *exchange = m_exchange.get();
    a.bind(Cmd::ImportCsv, this, [exchange] { exchange->importCsv(); });
    a.bind(Cmd::ExportCsv, this, [exchange] { exchange->exportCsv(); });
    a.bind(Cmd::ExportText, this, [exchange] { exchange->exportText(); });
    a.bind(Cmd::ExportExcel, this, [exchange] { exchange->exportExcel(); });
    a.bind(Cmd::ExportNetscapeAddressBook, this, [exchange] { exchange->exportNetscapeAddressBook(); });
    a.bind(Cmd::ExportNetscapeBookmarks, this, [exchange] { exchange->exportNetscapeBookmarks(); });
    a.bind(Cmd::ExportFavorites, this, [exchange] { exchange->exportFavorites(); });
    a.bind(Cmd::ExportEudora, this, [exchange] { exchange->exportEudora(); });
    a.bind(Cmd::ImportVCard, this, [exchange] { exchange->importVCard(); });
    a.bind(Cmd::ExportVCard, this, [exchange] { exchange->exportVCard(); });
    FileCommands *files = m_fileCommands;
    a.bind(Cmd::FileNew, files, &FileCommands::fileNew);
    a.bind(Cmd::FileOpen, files, &FileCommands::fileOpen);
    a.bind(Cmd::FileSave, files, &FileCommands::fileSave);
    a.bind(Cmd::FileSaveAs, files, &FileCommands::fileSaveAs);
    a.bind(Cmd::FileClose, files, &FileCommands::fileClose);
    a.bind(Cmd::FileMerge, files, &FileCommands::merge);
    // Exit goes through close, so closeEvent runs just as it does for the window's own close
    // button.
    a.bind(Cmd::FileExit, this, &QWidget::close);
    connect(files, &FileCommands::bookOpened, this, &TMainWindow::bookOpened);
    connect(files, &FileCommands::bookClosed, this, &TMainWindow::bookClosed);
    connect(files, &FileCommands::bookSaved, this, &TMainWindow::bookSaved);
    connect(files, &FileCommands::reopenListChanged, this, &TMainWindow::rebuildReopenMenu);

    a.bind(Cmd::ViewPersonal, this, [this] { m_editor->showView(EntryEditor::Personal); });
    a.bind(Cmd::ViewSupplementary, this, [this] { m_editor->showView(EntryEditor::Supplementary); });
    a.bind(Cmd::ViewBusiness, this, [this] { m_editor->showView(EntryEditor::Business); });

    a.bind(Cmd::BookNext, this, &TMainWindow::PhoneBookNextEntry);
    a.bind(Cmd::BookPrevious, this, &TMainWindow::PhoneBookPreviousEntry);
    a.bind(Cmd::BookFirst, this, &TMainWindow::PhoneBookFirstEntry);
    a.bind(Cmd::BookLast, this, &TMainWindow::PhoneBookLastEntry);
    // The status is refreshed only when nextTab reports that the tab actually changed; the same
    // applies below for previousTab.
    a.bind(Cmd::BookNextTab, this, [this] {
        if (m_editor->nextTab())
            refreshStatus();
    });
    a.bind(Cmd::BookPreviousTab, this, [this] {
        if (m_editor->previousTab())
            refreshStatus();
    });
    a.bind(Cmd::BookAdd, this, &TMainWindow::PhoneBookAddAnEntry);
    a.bind(Cmd::BookDuplicate, this, &TMainWindow::PhoneBookDuplicateEntry);
    a.bind(Cmd::BookDelete, this, &TMainWindow::PhoneBookDeleteEntry);
    a.bind(Cmd::BookOptions, this, &TMainWindow::PhoneBookOptions);

    // Each sort item carries its sort type in data(). checkSortItems compares that same value to
    // tick the active order.
    for (QAction *item : a.allSortItems())
        connect(item, &QAction::triggered, this, [this, item] { ToolsSortBy(item->data().toInt()); });
    a.bind(Cmd::ToolsCheckBirthdays, this, &TMainWindow::ToolsCheckBirthdays);
    a.bind(Cmd::ToolsUpdate, this, &TMainWindow::ToolsUpdate);
    a.bind(Cmd::ToolsOptions, this, &TMainWindow::ToolsOptions);
    a.bind(Cmd::HelpAbout, this, &TMainWindow::HelpAbout);

    // The pop-up's clipboard items act on whichever control has the focus.
    auto sendToFocus = [](const char *member) {
        return [member] {
            // invokeMethod calls the named slot on the focused widget. Widgets without such a
            // method are left untouched, and nothing happens when no widget has focus.
            if (QWidget *focus = QApplication::focusWidget())
                QMetaObject::invokeMethod(focus, member);
        };
    };
    a.bind(Cmd::PopupCopy, this, sendToFocus("copy"));
    a.bind(Cmd::PopupCut, this, sendToFocus("cut"));
    a.bind(Cmd::PopupPaste, this, sendToFocus("paste"));

    // Edits and entry changes both refresh the modified marker and the position text.
    connect(m_editor, &EntryEditor::edited, this, &TMainWindow::refreshStatus);
    connect(m_editor, &EntryEditor::currentEntryChanged, this, &TMainWindow::refreshStatus);
    connect(m_editor, &EntryEditor::messageRequested, this,
            [this](const QString &text) { Dialogs::instance().message(this, text); });
    connect(m_editor, &EntryEditor::hintRequested, this,
            [this](const QString &text) { m_panels->setText(StatusPanels::Hint, text); });

    connect(m_tray, &TrayIcon::showWindowRequested, this, &TMainWindow::showWindow);
    connect(m_tray, &TrayIcon::aboutRequested, this, &TMainWindow::HelpAbout);
    // With unsaved changes the window is brought up first, so the close that follows happens on a
    // visible window.
    connect(m_tray, &TrayIcon::exitRequested, this, [this] {
        if (m_session->book().isModified())
            showWindow();
        close();
    });
}

bool TMainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // Tips from menus and actions go to the hint panel. Returning true keeps QMainWindow from
        // also showing them as a temporary message.
        m_panels->setText(StatusPanels::Hint, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainWindow::resetCaption(const QString &fileName)
{
    // A file name gives Caption, two spaces and the name in brackets, such as "Caption
    // [home.pb]". An empty name gives Caption alone.
    setWindowTitle(fileName.isEmpty() ? Caption : Caption + QStringLiteral("  [") + fileName + QLatin1Char(']'));
}

void TMainWindow::showSorting(bool busy)
{
    // Calls must come in pairs. True saves the current hint and pushes a wait cursor; false
    // restores that hint and pops the cursor once.
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_hintBeforeSort = m_panels->text(StatusPanels::Hint);
        m_panels->setText(StatusPanels::Hint, QStringLiteral("Sorting records ..."));
    } else {
        m_panels->setText(StatusPanels::Hint, m_hintBeforeSort);
    }
    // repaint draws at once instead of scheduling an update, so the text appears even if no events
    // run before the work ends.
    statusBar()->repaint();
    if (!busy)
        QApplication::restoreOverrideCursor();
}

void TMainWindow::refreshStatus()
{
    const EntryList &book = m_session->book();
    m_panels->setText(StatusPanels::Modified, book.modifiedPanelText());
    m_panels->setText(StatusPanels::Position, book.positionText());
}

void TMainWindow::checkSortItems()
{
    for (QAction *item : m_actions->allSortItems())
        item->setChecked(item->data().toInt() == m_session->book().sortType());
}

void TMainWindow::applyFlagCaptions()
{
    m_editor->setFlagCaptions(m_session->bookPreferences());
}

void TMainWindow::applyFonts()
{
    m_editor->applyFonts(toQFont(m_settings.labelFont), toQFont(m_settings.editBoxFont),
                         toQFont(m_settings.headerFont));
    // The fonts carry colours too: field labels, the text of the edit boxes, group captions.
    m_editor->applyColours(toQColor(m_settings.labelFont), toQColor(m_settings.editBoxFont),
                           toQColor(m_settings.headerFont));
}

void TMainWindow::rebuildReopenMenu()
{
    QMenu *menu = m_actions->reopenMenu();
    const QList<QAction *> items = menu->actions();
    // Index 0 is kept, so only the quick-open items after the first entry are removed. deleteLater
    // defers the deletion, because the item that triggered this rebuild may still be delivering
    // its signal.
    for (qsizetype i = 1; i < items.size(); ++i) {
        menu->removeAction(items[i]);
        items[i]->deleteLater();
    }
    // Slots run from 1 to QuickOpenCount and empty ones are skipped, so the menu may hold fewer
    // items than slots. The accelerator is the slot minus one, so slot 1 shows &0.
    for (int slot = 1; slot <= TProgramSettings::QuickOpenCount; ++slot) {
        const QString path = slotPath(m_settings.record.QuickOpen, slot);
        if (path.isEmpty())
            continue;
        auto *item = new QAction(QStringLiteral("&%1 %2").arg(slot - 1).arg(ShortenLocalPath(path, 2, 70)), menu);
        item->setObjectName(QStringLiteral("itmReopen%1").arg(slot));
        item->setStatusTip(QStringLiteral("Quick-open this file"));
        // The path is captured by value, so each item reopens the file it was built for.
        connect(item, &QAction::triggered, this, [this, path] { m_fileCommands->reopen(path); });
        menu->addAction(item);
    }
}

void TMainWindow::bookOpened()
{
    const EntryList &book = m_session->book();
    // The caption shows the untitled name for a new book, and otherwise only the file name without
    // its folder.
    resetCaption(m_session->isUntitled() ? EntryList::UntitledName : QFileInfo(book.fileName()).fileName());
    applyFlagCaptions();
    m_actions->setBookOpen(true);
    // The editor gets pointers into the session's book and preferences; bookClosed sets them back
    // to null.
    m_editor->setBook(&m_session->book(), &m_session->bookPreferences());
    m_editor->setBookOpen(true);
    const int view = m_settings.record.DefView;
    // DefView 1 to 3 maps to views 0 to 2; any other value keeps the editor's current view.
    if (view >= 1 && view <= 3)
        m_editor->showView(view - 1);
    m_editor->buildLetterTabs();
    m_editor->refresh(true);
    checkSortItems();
    refreshStatus();
    // Runs one birthday check right away for the new book instead of waiting up to a minute for
    // the timer.
    birthdayTick();
    m_editor->focusFirstField();
}

void TMainWindow::bookClosed()
{
    // Undoes bookOpened: the actions and editor are disabled and the letter tabs cleared before
    // the editor drops its book pointers.
    m_actions->setBookOpen(false);
    m_editor->clearLetterTabs();
    m_editor->setBookOpen(false);
    m_editor->setBook(nullptr, nullptr);
    resetCaption();
    refreshStatus();
}

void TMainWindow::bookSaved()
{
    // The caption is rebuilt on save because Save As may have changed the file name.
    resetCaption(QFileInfo(m_session->book().fileName()).fileName());
    refreshStatus();
}

void TMainWindow::recordWindowRect()
{
    // frameGeometry includes the window frame, so the outer rectangle of the window is recorded.
    const QRect frame = frameGeometry();
    m_settings.record.WinLeft = frame.left();
    m_settings.record.WinTop = frame.top();
    m_settings.record.WinWidth = frame.width();
    m_settings.record.WinHeight = frame.height();
}

void TMainWindow::writeSettings()
{
    // An empty config path means nothing is written. A failed write shows an error, and the
    // settings stay in memory.
    if (m_configPath.isEmpty())
        return;
    const PrefsResult result = ConfigFile::writeFile(m_configPath, m_settings);
    if (!result.ok())
        Dialogs::instance().message(this, result.message, Dialogs::Kind::Error);
}

void TMainWindow::showWindow()
{
    show();
    // Clears only the minimised bit and adds the active bit, keeping any maximised state. raise
    // and activateWindow then bring the window to the front.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}
