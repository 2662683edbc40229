#include "app/ui/TMainWindow.h"

#include "app/ui/EntryEditor.h"
#include "app/ui/FileCommands.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TrayIcon.h"
#include "exchange/ui/ImportExportCommands.h"
#include "platform/SystemInfo.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"
#include "prefs/ui/FontConversion.h"
#include "print/ui/PrintCommandHandlers.h"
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
      m_generalLog(settings.record.GeneralLogFilename.text(), SystemInfo::userName()), m_prompts(this),
      m_passwordCheck(std::make_unique<DialogPasswordCheck>(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    m_session =
        std::make_unique<BookSession>(settings, BookSession::Services{m_prompts, *m_passwordCheck, m_generalLog});
    m_actions = std::make_unique<MainActions>(this);
    m_panels = std::make_unique<StatusPanels>(statusBar());
    m_editor = new EntryEditor(this);
    m_editor->setPagesContextMenu(m_actions->popup());
    // Dialing, e-mail and web commands are not part of this version yet: their buttons stay off.
    for (QToolButton *button : m_editor->findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^btnKX"))))
        button->setEnabled(false);
    setCentralWidget(m_editor);
    m_fileCommands = new FileCommands(*m_session, settings, this);
    m_fileCommands->setGaugeFactory(
        [this](const QString &operation, const QString &path) -> std::function<void(int)> {
            delete m_gauge;
            m_gauge = new TKXFileGauge(this, operation, QFileInfo(path).fileName());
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

    connectCommands();
    m_panels->clearAll();
    applyFonts();
    rebuildReopenMenu();
    resetCaption();
    bookClosed();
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
    m_trayWasAvailable = m_tray->available();
    m_birthdayTimer.start();
    m_trayCheckTimer.start();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::connectCommands()
{
    MainActions &a = *m_actions;
    auto on = [this, &a](const char *name, auto slot) {
        connect(a.action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    m_printCommands = new PrintCommandHandlers(this, *m_session, m_settings);
    for (const char *name : {"itmFilePrint", "popPrint"})
        connect(a.action(QLatin1String(name)), &QAction::triggered, m_printCommands, &PrintCommandHandlers::FilePrint);
    connect(a.action("itmFilePreview"), &QAction::triggered, m_printCommands, &PrintCommandHandlers::FilePreview);
    for (const char *name : {"itmFilePrintEnvelope", "popPrintEnvelope"})
        connect(a.action(QLatin1String(name)), &QAction::triggered, m_printCommands,
                &PrintCommandHandlers::FilePrintEnveloppe);
    connect(a.action("itmFilePrinterSetup"), &QAction::triggered, m_printCommands,
            &PrintCommandHandlers::FilePrinterSetup);
    m_exchange = std::make_unique<ImportExportCommands>(ImportExportCommands::Context{
        this, *m_session, m_settings, [this] { return m_fileCommands->verifySaving() != FileCommands::Answer::Cancel; },
        [this] { m_session->hasOpenBook() ? bookOpened() : bookClosed(); }});
    ImportExportCommands *exchange = m_exchange.get();
    const std::pair<const char *, void (ImportExportCommands::*)()> exchangeCommands[] = {
        {"itmImportCSV", &ImportExportCommands::importCsv},
        {"itmExportCSV", &ImportExportCommands::exportCsv},
        {"itmExportText", &ImportExportCommands::exportText},
        {"itmExportExcel", &ImportExportCommands::exportExcel},
        {"itmExportNetscapeAdrBook", &ImportExportCommands::exportNetscapeAddressBook},
        {"itmExportNetscapeBookmarks", &ImportExportCommands::exportNetscapeBookmarks},
        {"itmExportIEFavorites", &ImportExportCommands::exportFavorites},
        {"itmExportEudora", &ImportExportCommands::exportEudora},
    };
    for (const auto &[name, handler] : exchangeCommands)
        connect(a.action(QLatin1String(name)), &QAction::triggered, this,
                [exchange, handler] { (exchange->*handler)(); });
    FileCommands *files = m_fileCommands;
    connect(a.action("itmFileNew"), &QAction::triggered, files, &FileCommands::fileNew);
    connect(a.action("itmFileOpen"), &QAction::triggered, files, &FileCommands::fileOpen);
    connect(a.action("itmFileSave"), &QAction::triggered, files, &FileCommands::fileSave);
    connect(a.action("popSave"), &QAction::triggered, files, &FileCommands::fileSave);
    connect(a.action("itmFileSaveAs"), &QAction::triggered, files, &FileCommands::fileSaveAs);
    connect(a.action("itmFileClose"), &QAction::triggered, files, &FileCommands::fileClose);
    connect(a.action("itmFileMerge"), &QAction::triggered, files, &FileCommands::merge);
    on("itmFileExit", &QWidget::close);
    on("popExit", &QWidget::close);
    connect(files, &FileCommands::bookOpened, this, &TMainWindow::bookOpened);
    connect(files, &FileCommands::bookClosed, this, &TMainWindow::bookClosed);
    connect(files, &FileCommands::bookSaved, this, &TMainWindow::bookSaved);
    connect(files, &FileCommands::reopenListChanged, this, &TMainWindow::rebuildReopenMenu);

    on("itmViewPersonal", [this] { m_editor->showView(EntryEditor::Personal); });
    on("itmViewSupplementary", [this] { m_editor->showView(EntryEditor::Supplementary); });
    on("itmViewBusiness", [this] { m_editor->showView(EntryEditor::Business); });

    on("itmBookNext", &TMainWindow::PhoneBookNextEntry);
    on("itmBookPrevious", &TMainWindow::PhoneBookPreviousEntry);
    on("itmBookFirst", &TMainWindow::PhoneBookFirstEntry);
    on("itmBookLast", &TMainWindow::PhoneBookLastEntry);
    on("itmBookNextTab", [this] {
        if (m_editor->nextTab())
            refreshStatus();
    });
    on("itmBookPreviousTab", [this] {
        if (m_editor->previousTab())
            refreshStatus();
    });
    on("itmBookAdd", &TMainWindow::PhoneBookAddAnEntry);
    on("popAdd", &TMainWindow::PhoneBookAddAnEntry);
    on("itmBookDuplicate", &TMainWindow::PhoneBookDuplicateEntry);
    on("itmBookDelete", &TMainWindow::PhoneBookDeleteEntry);
    on("popDelete", &TMainWindow::PhoneBookDeleteEntry);
    on("itmBookOptions", &TMainWindow::PhoneBookOptions);

    for (QAction *item : a.allSortItems())
        connect(item, &QAction::triggered, this, [this, item] { ToolsSortBy(item->data().toInt()); });
    on("itmToolsCheckBirthdays", &TMainWindow::ToolsCheckBirthdays);
    on("itmToolsUpdate", &TMainWindow::ToolsUpdate);
    on("itmToolsOptions", &TMainWindow::ToolsOptions);
    on("itmHelpAbout", &TMainWindow::HelpAbout);

    // The pop-up's clipboard items act on whichever control has the focus.
    auto sendToFocus = [](const char *member) {
        return [member] {
            if (QWidget *focus = QApplication::focusWidget())
                QMetaObject::invokeMethod(focus, member);
        };
    };
    on("popCopy", sendToFocus("copy"));
    on("popCut", sendToFocus("cut"));
    on("popPaste", sendToFocus("paste"));

    connect(m_editor, &EntryEditor::edited, this, &TMainWindow::refreshStatus);
    connect(m_editor, &EntryEditor::currentEntryChanged, this, &TMainWindow::refreshStatus);
    connect(m_editor, &EntryEditor::messageRequested, this,
            [this](const QString &text) { Dialogs::instance().message(this, text); });

    connect(m_tray, &TrayIcon::showWindowRequested, this, &TMainWindow::showWindow);
    connect(m_tray, &TrayIcon::aboutRequested, this, &TMainWindow::HelpAbout);
    connect(m_tray, &TrayIcon::exitRequested, this, [this] {
        if (m_session->book().isModified())
            showWindow();
        close();
    });
}

bool TMainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        m_panels->setText(StatusPanels::Hint, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainWindow::resetCaption(const QString &fileName)
{
    setWindowTitle(fileName.isEmpty() ? Caption : Caption + QStringLiteral("  [") + fileName + QLatin1Char(']'));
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
    for (qsizetype i = 1; i < items.size(); ++i) {
        menu->removeAction(items[i]);
        items[i]->deleteLater();
    }
    for (int slot = 1; slot <= TProgramSettings::QuickOpenCount; ++slot) {
        const QString path = m_settings.record.QuickOpen[slot - 1].text();
        if (path.isEmpty())
            continue;
        auto *item = new QAction(QStringLiteral("&%1 %2").arg(slot - 1).arg(ShortenLocalPath(path, 2, 70)), menu);
        item->setObjectName(QStringLiteral("itmReopen%1").arg(slot));
        item->setStatusTip(QStringLiteral("Quick-open this file"));
        connect(item, &QAction::triggered, this, [this, slot] { m_fileCommands->reopen(slot); });
        menu->addAction(item);
    }
}

void TMainWindow::bookOpened()
{
    const EntryList &book = m_session->book();
    resetCaption(m_session->isUntitled() ? EntryList::UntitledName : QFileInfo(book.fileName()).fileName());
    applyFlagCaptions();
    m_actions->setBookOpen(true);
    m_editor->setBook(&m_session->book(), &m_session->bookPreferences());
    m_editor->setBookOpen(true);
    const int view = m_settings.record.DefView;
    if (view >= 1 && view <= 3)
        m_editor->showView(view - 1);
    m_editor->buildLetterTabs();
    m_editor->refresh(true);
    checkSortItems();
    refreshStatus();
    birthdayTick();
    m_editor->focusFirstField();
}

void TMainWindow::bookClosed()
{
    m_actions->setBookOpen(false);
    m_editor->clearLetterTabs();
    m_editor->setBookOpen(false);
    m_editor->setBook(nullptr, nullptr);
    resetCaption();
    refreshStatus();
}

void TMainWindow::bookSaved()
{
    resetCaption(QFileInfo(m_session->book().fileName()).fileName());
    refreshStatus();
}

void TMainWindow::recordWindowRect()
{
    const QRect frame = frameGeometry();
    m_settings.record.WinLeft = frame.left();
    m_settings.record.WinTop = frame.top();
    m_settings.record.WinWidth = frame.width();
    m_settings.record.WinHeight = frame.height();
}

void TMainWindow::writeSettings()
{
    const PrefsResult result = ConfigFile::writeFile(m_configPath, m_settings);
    if (!result.ok())
        Dialogs::instance().message(this, result.message, Dialogs::Kind::Error);
}

void TMainWindow::showWindow()
{
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}
