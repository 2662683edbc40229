/*
 * Tests the file progress gauge shown over a main window while a book is loaded or saved. It takes
 * its title from the main window, shows the operation and file name, sits centred on that window
 * and clamps progress to 100. While the main window is minimised it stays hidden but still records
 * progress, and it shows up at the next progress update after the window is restored.
 */
#include "WidgetTestHelpers.h"
#include "storage/ui/TKXFileGauge.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace WidgetTest;

namespace {

class FileGaugeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setWindowTitle(QStringLiteral("Telvane PRO 97  [Friends.kxd]"));
        mainWindow.setGeometry(100, 80, 800, 600);
        showActive(&mainWindow);
    }
    QWidget mainWindow;
};

TEST_F(FileGaugeTest, ShowsOperationFileAndProgressOverTheMainWindow)
{
    const struct
    {
        QString operation;
        QString file;
    } cases[] = {{QStringLiteral("Loading"), QStringLiteral("Friends.kxd")},
                 {QStringLiteral("Saving"), QStringLiteral("<b>odd & name</b>.kxd")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.operation.toStdString());
        TKXFileGauge gauge(&mainWindow, c.operation, c.file);
        EXPECT_TRUE(gauge.isVisible());
        EXPECT_EQ(gauge.windowTitle(), mainWindow.windowTitle());
        EXPECT_EQ(gauge.findChild<QLabel *>(QStringLiteral("lblOperation"))->text(), c.operation);
        EXPECT_EQ(gauge.findChild<QLabel *>(QStringLiteral("lblFileName"))->text(), c.file);
        EXPECT_EQ(gauge.progress(), 0);
        EXPECT_GE(gauge.width(), 224);
        EXPECT_GE(gauge.height(), 63);
        // The gauge centre must lie within two pixels, counted as x plus y distance, of the main
        // window's centre.
        EXPECT_LE((gauge.geometry().center() - mainWindow.geometry().center()).manhattanLength(), 2);

        gauge.setProgress(42);
        EXPECT_EQ(gauge.findChild<QProgressBar *>()->value(), 42);
        // A value above the range is stored as 100.
        gauge.setProgress(250);
        EXPECT_EQ(gauge.progress(), 100);
    }
}

TEST_F(FileGaugeTest, NotShownWhileTheMainWindowIsMinimised)
{
    mainWindow.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(mainWindow.isMinimized());
    TKXFileGauge gauge(&mainWindow, QStringLiteral("Saving"), QStringLiteral("Friends.kxd"));
    // Progress keeps being recorded while the gauge is hidden: 50 is reported although nothing is
    // visible.
    gauge.setProgress(50);
    EXPECT_FALSE(gauge.isVisible());
    EXPECT_EQ(gauge.progress(), 50);

    mainWindow.showNormal();
    QApplication::processEvents();
    // Restoring alone does not show the gauge; the next progress update makes it visible.
    gauge.setProgress(60);
    EXPECT_TRUE(gauge.isVisible());
}

} // namespace
