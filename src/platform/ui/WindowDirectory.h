#pragma once

#include <QList>
#include <QString>
#include <memory>

// Other programs' top-level windows: a snapshot of their titles, and requests to close or
// minimise one of them. Requests are asynchronous; the other program decides what to do.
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

    // The desktop's directory: X11 when there is a display, otherwise one that lists nothing.
    static std::unique_ptr<WindowDirectory> forDesktop();
};

// At shutdown: the first window whose title equals `name` without regard to case is asked to
// close when `closeDialer` is on, else minimised when `hideDialer` is on. An empty name matches
// nothing. Returns whether a window was asked.
bool closeOrMinimiseDialer(WindowDirectory &windows, const QString &name, bool closeDialer, bool hideDialer);
