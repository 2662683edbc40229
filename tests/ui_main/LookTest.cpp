/*
 * Checks the look of the program's start-up pieces under a running QApplication: application
 * setup, the bundled program and toolbar icons, the splash dialog, the about box and the tray icon
 * with its menu. Pictures are judged by hasDrawing, which asks only for at least one opaque pixel
 * and more than one colour, so a blank or missing resource fails without tying the tests to exact
 * artwork. Before a dialog is run through exec, closeModalAfter arms a five-second timer. A dialog
 * that never closes itself is then ended, and the test sees closedByGuard set instead of hanging.
 * Tray tests count the tray's request signals through TraySignals rather than acting on any
 * window.
 */
#include "app/ui/ApplicationSetup.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TKXSplash.h"
#include "app/ui/ToolbarIcons.h"
#include "app/ui/TrayIcon.h"
#include "support/VersionInfo.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// True when the picture has at least one opaque pixel and is not a single flat colour.
bool hasDrawing(const QImage &image)
{
    bool opaque = false;
    bool varied = false;
    // The top-left pixel is the reference colour; any pixel that differs from it sets varied.
    const QRgb first = image.pixel(0, 0);
    // Every pixel is read even after both flags are set; once a flag turns true it stays true, so
    // a 16x16 icon always costs 256 reads.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            opaque = opaque || qAlpha(pixel) == 255;
            varied = varied || pixel != first;
        }
    }
    // A fully transparent image fails on opaque, and a solid filled square fails on varied.
    return opaque && varied;
}

// Ends a modal loop left open by a faulty dialog, so that a failure cannot hang the run.
void closeModalAfter(int ms, bool &closedByGuard)
{
    // If no modal widget is active when the timer fires, the dialog closed on its own and the flag
    // is left as it was.
    QTimer::singleShot(ms, [&closedByGuard] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            closedByGuard = true;
            modal->close();
        }
    });
}

} // namespace

TEST(LookTest, SetUpLeavesNoDisplayNameForQtToAppendToCaptions)
{
    setUpApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Telvane 97"));
    // Unset, the display name falls back to the application name; once set, the desktop
    // platforms append it to every window title (" - Telvane PRO 97").
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // Closing the last window must not end the program.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(LookTest, AppIconHasEveryShippedSize)
{
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    // Each size must be listed by the icon and also render at exactly that size with a real
    // drawing.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        // A device pixel ratio of 1.0 makes the image size equal the asked size even on a high-DPI
        // screen.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(hasDrawing(image));
    }
}

TEST(LookTest, ToolbarIconsComeAtBothSizes)
{
    const QStringList names = {"open",     "save", "print", "envelope", "preview", "find",
                               "findnext", "goto", "next",  "prev",     "delete",  "add"};
    // QList::contains compares QImage by value, so two names that render identical 24-pixel
    // pictures fail here.
    QList<QImage> seen;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = toolbarIcon(name);
        ASSERT_FALSE(icon.isNull());
        for (const int size : {24, 48}) {
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
            EXPECT_TRUE(hasDrawing(icon.pixmap(QSize(size, size), 1.0).toImage()));
        }
        // Each name has its own picture, not a shared fallback.
        const QImage image = icon.pixmap(QSize(24, 24), 1.0).toImage();
        EXPECT_FALSE(seen.contains(image));
        seen << image;
    }
}

TEST(LookTest, UnknownToolbarNamesGiveNoIcon)
{
    // Lookup is exact: an empty name, a different letter case, a name outside the set, a size
    // suffix and a relative path each give a null icon.
    for (const QString &name : {QString(), QStringLiteral("Open"), QStringLiteral("exit"), QStringLiteral("open-24"),
                                QStringLiteral("../telvane-16")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(toolbarIcon(name).isNull());
    }
}

TEST(LookTest, SplashIsBorderlessBlackAndCentred)
{
    TKXSplash splash;
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash.size(), QSize(344, 406));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());

    const auto *picture = splash.findChild<QLabel *>(QStringLiteral("imgSplash"));
    ASSERT_NE(picture, nullptr);
    // The picture fills the top 330 of the 406 rows, leaving a 76-row strip below it.
    EXPECT_EQ(picture->size(), QSize(344, 330));
    EXPECT_TRUE(hasDrawing(picture->pixmap().toImage()));

    splash.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the primary screen; on a 1920x1080 screen at the origin that is (788, 337).
    EXPECT_EQ(splash.pos(), QPoint(screen.x() + (screen.width() - 344) / 2, screen.y() + (screen.height() - 406) / 2));
    const QImage shown = splash.grab().toImage();
    // Pixel (2, 403) lies in the strip below the picture, near the bottom-left corner, so it shows
    // the dialog's own background.
    EXPECT_EQ(shown.pixelColor(2, 403), QColor(Qt::black));
    splash.close();
}

TEST(LookTest, SplashClosesItselfAfterItsTimer)
{
    bool closedByGuard = false;
    closeModalAfter(5000, closedByGuard);
    QElapsedTimer clock;
    clock.start();
    TKXSplash splash;
    // exec blocks until the splash ends itself; Accepted shows it closed through its own path and
    // not through the guard, which would only close it.
    const int result = splash.exec();
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(closedByGuard);
    EXPECT_EQ(result, QDialog::Accepted);
    // Timers may fire a little early; the splash must stay about its second, not vanish at once.
    EXPECT_GE(elapsed, 900);
    EXPECT_LT(elapsed, 3000);
}

TEST(LookTest, AboutBoxShowsProductVersionAndMaker)
{
    TAboutBox box;
    // A missing label yields a visible placeholder text, so the comparison fails with a message
    // instead of dereferencing null.
    auto text = [&box](const char *name) {
        const auto *label = box.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("lblProductName"), QStringLiteral("Telvane PRO 97"));
    ASSERT_FALSE(VersionDisplay().isEmpty());
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version ") + VersionDisplay());
    EXPECT_EQ(text("lblFileVersion"), QStringLiteral("File version ") + FileVersionText());
    EXPECT_TRUE(text("lblCopyright").contains(QStringLiteral("Quenz Software")));
    const auto *icon = box.findChild<QLabel *>(QStringLiteral("imgIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());

    auto *ok = box.findChild<QPushButton *>(QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    bool closedByGuard = false;
    closeModalAfter(5000, closedByGuard);
    // The click is queued with ok as context, so it only runs once exec's event loop is going.
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_FALSE(closedByGuard);
}

// Counts how often each of the tray's three request signals fires; counts() packs them in show,
// about, exit order to match a case's expected tuple.
struct TraySignals
{
    int show = 0;
    int about = 0;
    int exit = 0;

    explicit TraySignals(TrayIcon &tray)
    {
        QObject::connect(&tray, &TrayIcon::showWindowRequested, [this] { ++show; });
        QObject::connect(&tray, &TrayIcon::aboutRequested, [this] { ++about; });
        QObject::connect(&tray, &TrayIcon::exitRequested, [this] { ++exit; });
    }
    std::tuple<int, int, int> counts() const { return {show, about, exit}; }
};

TEST(LookTest, TrayMenuHasTheProgramsCaptions)
{
    TrayIcon tray;
    EXPECT_EQ(tray.systemTrayIcon()->toolTip(), QStringLiteral("Quenz Telvane 97"));
    EXPECT_FALSE(tray.systemTrayIcon()->icon().isNull());
    EXPECT_TRUE(tray.isActive());

    const QList<QAction *> actions = tray.menu()->actions();
    // Three commands with a separator before the last one.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Show window"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("&About .."));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("E&xit Telvane 97"));
    EXPECT_EQ(tray.systemTrayIcon()->contextMenu(), tray.menu());
}

TEST(LookTest, TrayMenuItemsAndClicksRaiseTheirRequests)
{
    struct Case
    {
        const char *what;
        std::function<void(TrayIcon &)> act;
        std::tuple<int, int, int> expected; // show, about, exit
    };
    // item finds a menu action by its object name and triggers it; click emits the tray icon's
    // activated signal directly, as the platform would.
    const auto item = [](const char *name) {
        return [name](TrayIcon &tray) { tray.menu()->findChild<QAction *>(QLatin1String(name))->trigger(); };
    };
    const auto click = [](QSystemTrayIcon::ActivationReason reason) {
        return [reason](TrayIcon &tray) { Q_EMIT tray.systemTrayIcon()->activated(reason); };
    };
    const std::vector<Case> cases = {
        {"show item", item("itmTrayShow"), {1, 0, 0}},
        {"about item", item("itmTrayAbout"), {0, 1, 0}},
        {"exit item", item("itmTrayExit"), {0, 0, 1}},
        {"click", click(QSystemTrayIcon::Trigger), {1, 0, 0}},
        {"double click", click(QSystemTrayIcon::DoubleClick), {1, 0, 0}},
        {"context click opens the menu only", click(QSystemTrayIcon::Context), {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tray and counter per case make every count start at zero.
        TrayIcon tray;
        TraySignals seen(tray);
        c.act(tray);
        EXPECT_EQ(seen.counts(), c.expected);
    }
}

TEST(LookTest, ReRegisterKeepsTheIconsState)
{
    TrayIcon tray;
    // Re-registering an active tray leaves the icon shown; after setActive(false) it must not
    // bring the icon back.
    tray.reRegister();
    EXPECT_TRUE(tray.systemTrayIcon()->isVisible());

    tray.setActive(false);
    tray.reRegister();
    EXPECT_FALSE(tray.isActive());
    EXPECT_FALSE(tray.systemTrayIcon()->isVisible());
}
