// The real boxes: a message too tall for the screen scrolls, a font button asks once.
#include "platform/ui/QtDialogs.h"

#include "WidgetTestHelpers.h"
#include "platform/ui/FontColorDialog.h"
#include "platform/ui/LongMessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// Closes whatever modal window is still up after `ms`, and says so, so that a box that should
// not have come up fails the test instead of hanging it.
struct ModalGuard
{
    // Held in a shared_ptr that the timer lambda copies, so the counter still exists for the
    // callback even if it fires after the guard is gone.
    std::shared_ptr<int> closedCount = std::make_shared<int>(0);
    explicit ModalGuard(int ms = 5000)
    {
        // Each pass closes the current modal widget and processes events so its modal loop can
        // return; the loop stops once no modal widget is active, so nested boxes are all closed
        // and counted.
        QTimer::singleShot(ms, [count = closedCount] {
            while (QWidget *modal = QApplication::activeModalWidget()) {
                ++*count;
                modal->close();
                QApplication::processEvents();
            }
        });
    }
    int closed() const { return *closedCount; }
};

// Joins `count` numbered lines with CRLF and adds no trailing separator, so the text starts with
// "Person number 1 " and ends with the line numbered `count`, which the checks below rely on.
QString lines(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Person number %1 has a birthday on 01/02/1960").arg(i);
    return names.join(QStringLiteral("\r\n"));
}

TEST(QtDialogsTest, AMessageTooTallForTheScreenScrollsWithOkInSight)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        int lines;
        bool scrolls;
    } cases[] = {{3, false}, {480, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        QtDialogs dialogs;
        ModalGuard guard;
        bool seen = false;
        // Queued with zero delay, so it runs once message() has opened its box and entered the
        // modal loop; it must close the box itself, or the guard does and the closed() check
        // fails.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = true;
            EXPECT_EQ(modal->windowTitle(), Dialogs::ApplicationTitle);
            auto *box = qobject_cast<LongMessageBox *>(modal);
            EXPECT_EQ(box != nullptr, c.scrolls);
            if (!box) {
                EXPECT_NE(qobject_cast<QMessageBox *>(modal), nullptr);
                modal->close();
                return;
            }
            // Frame geometry includes the title bar, so the whole window must fit inside the
            // available screen area.
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << "dialog off the screen";
            auto *text = box->findChild<QLabel *>(QStringLiteral("lblText"));
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->text().startsWith(QStringLiteral("Person number 1 ")));
            EXPECT_TRUE(text->text().endsWith(QStringLiteral("Person number 480 has a birthday on 01/02/1960")));
            EXPECT_GT(text->height(), box->scrollArea()->viewport()->height()); // it scrolls
            QPushButton *ok = box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            ASSERT_TRUE(ok->isVisible());
            // The button's rectangle, mapped into box coordinates, must lie inside the box, so OK
            // stays reachable without scrolling even though the text scrolls.
            EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
            ok->click();
        });
        // Called through the Dialogs base; it blocks in the box's modal loop until the callback or
        // the guard closes the box.
        static_cast<Dialogs &>(dialogs).message(nullptr, lines(c.lines));
        EXPECT_TRUE(seen);
        EXPECT_EQ(guard.closed(), 0);
    }
}

TEST(QtDialogsTest, FontButtonAsksForFontAndColourInOneDialog)
{
    QtDialogs dialogs;
    const QFont initialFont(QStringLiteral("DejaVu Sans"), 11);
    const QColor blue(0, 0, 255);
    const struct
    {
        const char *what;
        QString pick; // the colour row chosen; empty: cancel
        std::optional<QColor> expected;
    } cases[] = {
        {"keeps the colour", QStringLiteral("Blue"), blue},
        {"another colour", QStringLiteral("Maroon"), QColor(0x80, 0, 0)},
        {"cancel", QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ModalGuard guard;
        int dialogsSeen = 0;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<FontColorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++dialogsSeen;
            EXPECT_EQ(dialog->findChildren<QFontDialog *>().size(), 1);
            auto *colors = dialog->findChild<QComboBox *>(QStringLiteral("cbxColor"));
            ASSERT_NE(colors, nullptr);
            // The row is preset from the colour given to chooseFont, so every case starts on Blue
            // before its pick.
            EXPECT_EQ(colors->currentText(), QStringLiteral("Blue")); // preset from the sample
            EXPECT_EQ(dialog->selectedFont().family(), initialFont.family());
            // An empty pick rejects, which chooseFont must report as no choice.
            if (c.pick.isEmpty()) {
                dialog->reject();
                return;
            }
            colors->setCurrentIndex(colors->findText(c.pick));
            dialog->accept();
        });
        const std::optional<Dialogs::FontChoice> chosen = dialogs.chooseFont(nullptr, {initialFont, blue});
        // Flushes events still pending after the dialog closed, before the counts are checked.
        QApplication::processEvents();
        EXPECT_EQ(dialogsSeen, 1);
        EXPECT_EQ(guard.closed(), 0) << "a second dialog came up";
        ASSERT_EQ(chosen.has_value(), c.expected.has_value());
        if (chosen) {
            EXPECT_EQ(chosen->color, *c.expected);
            EXPECT_EQ(chosen->font.family(), initialFont.family());
            // Only the colour differs between cases; family and point size must come back as
            // passed in.
            EXPECT_EQ(chosen->font.pointSize(), 11);
        }
    }
}

TEST(QtDialogsTest, AColourOutsideTheListIsOfferedAsCustom)
{
    FontColorDialog dialog;
    // (1,2,3) matches no named row, yet selectedColor must still return it exactly.
    dialog.setChoice(QFont(), QColor(1, 2, 3));
    EXPECT_EQ(dialog.selectedColor(), QColor(1, 2, 3));
    // A colour that matches a named row selects that row, here Red.
    dialog.setChoice(QFont(), QColor(0xFF, 0, 0));
    EXPECT_EQ(dialog.selectedColor(), QColor(0xFF, 0, 0));
    EXPECT_EQ(dialog.findChild<QComboBox *>(QStringLiteral("cbxColor"))->currentText(), QStringLiteral("Red"));
}

} // namespace
