#pragma once

#include <QObject>
#include <QString>
#include <functional>

class BookSession;
class QWidget;
struct ProgramSettings;

// The File menu: new, open, save, save as, close, re-open, merge, and the save question that
// runs before any of them drops a modified book. The window listens to the signals to update
// its caption, commands and display.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };

    FileCommands(BookSession &session, ProgramSettings &settings, QWidget *window);

    // Asks "Phone book was modified but not saved. Save it now?" when the book is modified;
    // Yes saves first. Cancel means: stop the command. A Yes whose save did not happen (its
    // Save As dialog was cancelled, or writing failed) answers Cancel too, so that no command
    // drops edits that were never written.
    Answer verifySaving();

    void fileNew();
    void fileOpen();
    // Both return whether the book was written.
    bool fileSave();
    bool fileSaveAs();
    // Returns false when the save question was cancelled.
    bool fileClose();
    // Opens the file a re-open item shows; a file that is gone leaves the list.
    void reopen(const QString &path);
    void merge();

    // The whole open sequence for a path (also used at start-up).
    void openPath(const QString &path);

    // Progress of the load or save under way, for the file gauge; set by the window.
    void setGaugeFactory(std::function<std::function<void(int)>(const QString &operation, const QString &path)> make,
                         std::function<void()> done);

Q_SIGNALS:
    void bookOpened();        // a book is open now (new, opened, merged, or a new one after a refused file)
    void bookClosed();        // no book is open
    void bookSaved();         // the book was written (or the save failed and said so)
    void reopenListChanged(); // the re-open list changed: its submenu must show it again

private:
    void closeBook();
    void withGauge(const QString &operation, const QString &path, const std::function<void()> &work);

    BookSession &m_session;
    ProgramSettings &m_settings;
    QWidget *m_window;
    std::function<std::function<void(int)>(const QString &, const QString &)> m_makeGauge;
    std::function<void()> m_gaugeDone;
};
