/*
 * Checks two functions that find a dialer window by title and act on it, using WindowDirectoryFake
 * with a fixed desktop list and reading back the ids it recorded as closed, minimised or restored.
 * Per the cases, a title matches only as a whole and ignoring case, only the first match in list
 * order is acted on, and an empty name matches nothing. Each function must return true exactly
 * when it recorded an action.
 */
#include "platform/ui/WindowDirectoryFake.h"

#include <gtest/gtest.h>

namespace {

TEST(DialerAtShutdown, FirstWindowWithTheNameIsClosedOrMinimised)
{
    // Window 12 is the first whole-title match for any casing of "Phone Dialer", ahead of 13; 11
    // only starts with the name, and 14 has no title.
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
    // With both flags set only the close is recorded; with neither flag set nothing is.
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
        // A fresh fake per case keeps the recorded lists from carrying over between cases.
        WindowDirectoryFake windows;
        windows.windows = desktop;
        const bool asked = closeOrMinimiseDialer(windows, c.name, c.close, c.hide);
        EXPECT_EQ(windows.closed, c.closed);
        EXPECT_EQ(windows.minimised, c.minimised);
        EXPECT_EQ(asked, !c.closed.isEmpty() || !c.minimised.isEmpty());
    }
}

TEST(DialerAfterOptions, FirstWindowWithTheNameIsMinimisedOrRestored)
{
    // 22 comes before 23, so both "Dialer" and "dialer" act on 22.
    const QList<WindowDirectory::Window> desktop = {
        {21, QStringLiteral("Dialer 2")},
        {22, QStringLiteral("DIALER")},
        {23, QStringLiteral("dialer")},
        {24, QString()},
    };
    const struct
    {
        const char *what;
        QString name;
        bool hide;
        QList<WindowDirectory::WindowId> minimised;
        QList<WindowDirectory::WindowId> restored;
    } cases[] = {
        {"hide", QStringLiteral("Dialer"), true, {22}, {}},
        {"restore", QStringLiteral("dialer"), false, {}, {22}},
        {"whole title only", QStringLiteral("Dial"), false, {}, {}},
        {"an empty name matches no untitled window", QString(), false, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WindowDirectoryFake windows;
        windows.windows = desktop;
        const bool asked = minimiseOrRestoreDialer(windows, c.name, c.hide);
        EXPECT_EQ(windows.minimised, c.minimised);
        EXPECT_EQ(windows.restored, c.restored);
        // This function must never close a window, whichever flag is passed.
        EXPECT_TRUE(windows.closed.isEmpty());
        EXPECT_EQ(asked, !c.minimised.isEmpty() || !c.restored.isEmpty());
    }
}

} // namespace
