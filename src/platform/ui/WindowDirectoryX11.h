#pragma once

#include "platform/ui/WindowDirectory.h"

#include <memory>

// Top-level windows of an X11 desktop through the window manager's EWMH client list. Without a
// display (or without a window manager that keeps the list) it lists nothing.
class WindowDirectoryX11 : public WindowDirectory
{
public:
    // Connects to the display named by DISPLAY.
    WindowDirectoryX11();
    ~WindowDirectoryX11() override;

    bool connected() const;

    QList<Window> topLevelWindows() override;
    void requestClose(WindowId id) override;
    void requestMinimise(WindowId id) override;
    void requestRestore(WindowId id) override;

private:
    struct Connection;
    std::unique_ptr<Connection> m_x;
};
