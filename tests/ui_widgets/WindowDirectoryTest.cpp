#include "platform/ui/WindowDirectoryFake.h"

#include <gtest/gtest.h>

namespace {

TEST(DialerAtShutdown, FirstWindowWithTheNameIsClosedOrMinimised)
{
    const QList<WindowDirectory::Window> desktop = {
        {11, QStringLiteral("Phone Dialer 2")},
        {12, QStringLiteral("phone DIALER")},
        {13, QStringLiteral("Phone Dialer")},
        {14, QString()},
    };
    struct Case
    {
        const char *what;
        QString name;
        bool close;
        bool hide;
        QList<WindowDirectory::WindowId> closed;
        QList<WindowDirectory::WindowId> minimised;
    };
    const Case cases[] = {
        {"close wins over hide", QStringLiteral("Phone Dialer"), true, true, {12}, {}},
        {"close", QStringLiteral("Phone Dialer"), true, false, {12}, {}},
        {"hide", QStringLiteral("PHONE dialer"), false, true, {}, {12}},
        {"neither", QStringLiteral("Phone Dialer"), false, false, {}, {}},
        {"whole title only", QStringLiteral("Phone"), true, true, {}, {}},
        {"no such window", QStringLiteral("Dialer"), true, false, {}, {}},
        {"an empty name matches no untitled window", QString(), true, true, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WindowDirectoryFake windows;
        windows.windows = desktop;
        const bool asked = closeOrMinimiseDialer(windows, c.name, c.close, c.hide);
        EXPECT_EQ(windows.closed, c.closed);
        EXPECT_EQ(windows.minimised, c.minimised);
        EXPECT_EQ(asked, !c.closed.isEmpty() || !c.minimised.isEmpty());
    }
}

} // namespace
