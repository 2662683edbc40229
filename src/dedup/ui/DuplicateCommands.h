#pragma once

#include "core/TPhoneBookEntry.h"

#include <QObject>
#include <functional>
#include <vector>

class QDialog;
class TMainWindow;

// Tools > Find duplicates for the main window: finds the groups of look-alike entries of the
// open book, shows them, and folds a group into one entry when the user merges it.
class DuplicateCommands : public QObject
{
    Q_OBJECT
public:
    explicit DuplicateCommands(TMainWindow &window);

    // How modal dialogs run: exec() unless a test answers them.
    using DialogRunner = std::function<int(QDialog &)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    void findDuplicates();
    // The one change a merge makes to the book: the entries at `positions` become `merged`,
    // the first of them staying. The window then shows the merged entry.
    void merge(const std::vector<int> &positions, const TPhoneBookEntry &merged);

    static inline const QString NoneFound = QStringLiteral("No entries that look alike were found.");

private:
    TMainWindow &m_window;
    DialogRunner m_runDialog;
};
