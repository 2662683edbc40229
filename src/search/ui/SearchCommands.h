#pragma once

#include "search/FindWalk.h"

#include <QObject>
#include <functional>

class EntryMatcher;
class QDialog;
class QMenu;
class TFindEntDialog;
class TMainWindow;
class TfrmFindQuickPreview;
struct ProgramSettings;

// Find, Find next, Replace and Go to for the main window: the dialogs live as long as the
// window, the work is the search engine's.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    SearchCommands(TMainWindow &window, ProgramSettings &settings);

    // How modal dialogs run: exec() unless a test answers them.
    using DialogRunner = std::function<int(QDialog &)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    TFindEntDialog &findDialog() const { return *m_findDialog; }
    TfrmFindQuickPreview &quickPreview() const { return *m_preview; }
    QMenu *gotoMenu() const { return m_gotoMenu; }

    void find();
    void findNext();
    void replace();
    void gotoEntry();
    void rebuildGotoMenu();

    static inline const QString EndOfSearch = QStringLiteral("End of search");

private:
    int runDialog(QDialog &dialog);
    void centre(QWidget &dialog) const;
    EntryMatcher matcher() const;
    void showMatch(const FindWalk::Match &match);
    void showCurrent();
    void endOfSearch();
    void gotoLine(const QString &line, bool last);
    void attachGotoMenu();

    TMainWindow &m_window;
    ProgramSettings &m_settings;
    TFindEntDialog *m_findDialog = nullptr;
    TfrmFindQuickPreview *m_preview = nullptr;
    QMenu *m_gotoMenu = nullptr;
    DialogRunner m_runDialog;
};
