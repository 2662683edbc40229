#pragma once

#include <QObject>

class TMainWindow;
struct ProgramSettings;

// Edit > Undo and Redo: runs the book's history and shows the entry the step concerned, with
// its letter tab, sort order and position as they were at that point.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    EditCommands(TMainWindow &window, ProgramSettings &settings);

    void undo();
    void redo();
    // The two commands' enabled state and captions ("&Undo Delete this entry").
    void refresh();

private:
    void showStep(int sortTypeBefore);

    TMainWindow &m_window;
    ProgramSettings &m_settings;
};
