#include "platform/ui/WindowDirectory.h"

#include "platform/ui/WindowDirectoryX11.h"

std::unique_ptr<WindowDirectory> WindowDirectory::forDesktop()
{
    return std::make_unique<WindowDirectoryX11>();
}

bool closeOrMinimiseDialer(WindowDirectory &windows, const QString &name, bool closeDialer, bool hideDialer)
{
    if (name.isEmpty() || (!closeDialer && !hideDialer))
        return false;
    for (const WindowDirectory::Window &window : windows.topLevelWindows()) {
        if (window.title.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (closeDialer)
            windows.requestClose(window.id);
        else
            windows.requestMinimise(window.id);
        return true;
    }
    return false;
}
