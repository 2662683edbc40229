/*
 * Holds the process-wide directory pointer, falling back to one X11 directory created on first
 * use, and implements the two dialer helpers on top of any WindowDirectory. Both helpers find
 * their target with firstNamed, which takes one snapshot of the top-level windows and returns the
 * first title that matches without regard to case.
 */
#include "platform/ui/WindowDirectory.h"

#include "platform/ui/WindowDirectoryX11.h"

#include <optional>

namespace {

WindowDirectory *g_instance = nullptr;

std::optional<WindowDirectory::WindowId> firstNamed(WindowDirectory &windows, const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    for (const WindowDirectory::Window &window : windows.topLevelWindows()) {
        if (window.title.compare(name, Qt::CaseInsensitive) == 0)
            return window.id;
    }
    return std::nullopt;
}

} // namespace

WindowDirectory &WindowDirectory::instance()
{
    static WindowDirectoryX11 desktop;
    return g_instance ? *g_instance : desktop;
}

void WindowDirectory::setInstance(WindowDirectory *directory)
{
    g_instance = directory;
}

bool closeOrMinimiseDialer(WindowDirectory &windows, const QString &name, bool closeDialer, bool hideDialer)
{
    // With neither option set there is nothing to ask, so the window list is not even fetched.
    if (!closeDialer && !hideDialer)
        return false;
    const std::optional<WindowDirectory::WindowId> dialer = firstNamed(windows, name);
    if (!dialer)
        return false;
    if (closeDialer)
        windows.requestClose(*dialer);
    else
        windows.requestMinimise(*dialer);
    return true;
}

bool minimiseOrRestoreDialer(WindowDirectory &windows, const QString &name, bool hideDialer)
{
    const std::optional<WindowDirectory::WindowId> dialer = firstNamed(windows, name);
    if (!dialer)
        return false;
    if (hideDialer)
        windows.requestMinimise(*dialer);
    else
        windows.requestRestore(*dialer);
    return true;
}
