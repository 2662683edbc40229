#pragma once

#include "platform/ui/WindowDirectory.h"

// A directory of made-up windows that records the requests it receives, for tests.
class WindowDirectoryFake : public WindowDirectory
{
public:
    QList<Window> windows;
    QList<WindowId> closed;
    QList<WindowId> minimised;
    QList<WindowId> restored;

    QList<Window> topLevelWindows() override { return windows; }
    void requestClose(WindowId id) override { closed.append(id); }
    void requestMinimise(WindowId id) override { minimised.append(id); }
    void requestRestore(WindowId id) override { restored.append(id); }
};
