#pragma once

#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "app/ui/DialogPrompts.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class EntryEditor;
class FileCommands;
class PrintCommandHandlers;
class ImportExportCommands;
class MainActions;
class StatusPanels;
class TrayIcon;
class PasswordCheck;
class TKXFileGauge;
struct ProgramSettings;

// The program's one top-level window: the entry editor, the menus, tool bar and status bar,
// the timers, and the commands that are not the File menu's.
class TMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Telvane Pro 97");

    // Runs the start-up steps that need no window shown yet: settings must already be loaded.
    explicit TMainWindow(ProgramSettings &settings, const QString &configPath, QWidget *parent = nullptr);
    ~TMainWindow() override;

    // The rest of start-up: placement, showing (or minimising), the start-up phone book.
    void startUp(const QStringList &arguments);

    BookSession &session() { return *m_session; }
    EntryEditor *editor() const { return m_editor; }
    MainActions &actions() const { return *m_actions; }
    StatusPanels &panels() const { return *m_panels; }
    FileCommands &fileCommands() const { return *m_fileCommands; }

    enum class Show
    {
        Plain,    // the entry and its letter tab only
        AfterMove // also the settings for a move: Personal view, focus in the first field
    };
    // The one way to go to an entry: makes the entry at `position` (1-based, current order)
    // current and shows it with its letter tab and position. Returns false, changing nothing,
    // when no entry stands there.
    bool showEntry(int position, Show how = Show::AfterMove);

    // Commands of the Phone Book, Tools and Help menus.
    void PhoneBookNextEntry();
    void PhoneBookPreviousEntry();
    void PhoneBookFirstEntry();
    void PhoneBookLastEntry();
    void PhoneBookAddAnEntry();
    void PhoneBookDuplicateEntry();
    void PhoneBookDeleteEntry();
    void PhoneBookOptions();
    void ToolsSortBy(int sortType);
    void ToolsOptions();
    void ToolsCheckBirthdays();
    void ToolsUpdate();
    void HelpAbout();

    // One tick of the birthday timer.
    void birthdayTick();
    // Shows and raises the window (tray "Show window").
    void showWindow();

    // The window's position as start-up computes it, for a given screen.
    static QPoint startPosition(const ProgramSettings &settings, QSize windowSize, QRect screen);

Q_SIGNALS:
    // The window closed for good (the shutdown sequence ran to its end).
    void closed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectCommands();
    void resetCaption(const QString &fileName = {});
    void showBookState();
    void bookOpened();
    void bookClosed();
    void bookSaved();
    void refreshStatus();
    // The hourglass and "Sorting records ..." while the ordered index is built.
    void showSorting(bool busy);
    void checkSortItems();
    void rebuildReopenMenu();
    void applyFonts();
    void applyFlagCaptions();
    void openStartupBook(const QStringList &arguments);
    void showBirthdays(const QString &text);
    void writeSettings();
    void recordWindowRect();
    void refreshKeyStates();
    bool isWindowShortcut(const QKeyEvent *event) const;

    ProgramSettings &m_settings;
    QString m_configPath;
    ActivityLog m_generalLog;
    DialogPrompts m_prompts;
    std::unique_ptr<PasswordCheck> m_passwordCheck;
    std::unique_ptr<BookSession> m_session;
    EntryEditor *m_editor = nullptr;
    std::unique_ptr<MainActions> m_actions;
    std::unique_ptr<StatusPanels> m_panels;
    FileCommands *m_fileCommands = nullptr;
    PrintCommandHandlers *m_printCommands = nullptr;
    std::unique_ptr<ImportExportCommands> m_exchange;
    TrayIcon *m_tray = nullptr;
    TKXFileGauge *m_gauge = nullptr;
    QTimer m_keyStateTimer;
    QTimer m_birthdayTimer;
    QTimer m_trayCheckTimer;
    bool m_insertMode = false;
    bool m_trayWasAvailable = false;
    bool m_birthdayWalkRunning = false;
    QString m_printerName;
    QString m_hintBeforeSort;
};
