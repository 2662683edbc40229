#pragma once

#include <QList>
#include <QString>
#include <memory>

// Other programs' top-level windows: a snapshot of their titles, and requests to close,
// minimise or restore one of them. Requests are asynchronous; the other program decides what to do.
class WindowDirectory
{
public:
    using WindowId = quint64;

    struct Window
    {
        WindowId id = 0;
        QString title;
    };

    virtual ~WindowDirectory() = default;

    // The desktop's top-level windows in its own order (oldest first on X11).
    virtual QList<Window> topLevelWindows() = 0;
    virtual void requestClose(WindowId id) = 0;
    virtual void requestMinimise(WindowId id) = 0;
    // Back from minimised to its normal place, in front.
    virtual void requestRestore(WindowId id) = 0;

    // The program's directory: the desktop's (X11 when there is a display, otherwise one that
    // lists nothing) unless a test installed its own.
    static WindowDirectory &instance();
    static void setInstance(WindowDirectory *directory);
};

// At shutdown: the first window whose title equals `name` without regard to case is asked to
// close when `closeDialer` is on, else minimised when `hideDialer` is on. An empty name matches
// nothing. Returns whether a window was asked.
bool closeOrMinimiseDialer(WindowDirectory &windows, const QString &name, bool closeDialer, bool hideDialer);

// After the options are confirmed: the first window whose title equals `name` without regard to
// case is minimised when `hideDialer` is on, otherwise restored. An empty name matches nothing.
// Returns whether a window was asked.
bool minimiseOrRestoreDialer(WindowDirectory &windows, const QString &name, bool hideDialer);
