/*
 * Tests the calendar popup of a date box and where it is placed. A double click on a shown
 * TDateEditBox opens a modal TCalForm. whenModal hands the form to a lambda that reads it and
 * presses keys, and the test then checks what the box shows and how often dateChanged fired. Table
 * tests drive a standalone TCalForm by keys and buttons, and check the pure calendarPosition
 * function against one fixed screen and popup size.
 */
#include "WidgetTestHelpers.h"
#include "common/ScriptedDialogs.h"
#include "support/ui/TCalForm.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace WidgetTest;

namespace {

// Sends the full press, release, double-click, release sequence at the widget's centre. sendEvent
// delivers each event synchronously, so the popup opens inside this call.
void doubleClick(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, {}, {});
    QApplication::sendEvent(widget, &release);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &twice);
    QMouseEvent again(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, {}, {});
    QApplication::sendEvent(widget, &again);
}

// Keys go where the person's keyboard goes: the calendar's focused grid.
QWidget *keyTarget(TCalForm *calendar)
{
    // The focused child gets the keys when there is one. Otherwise the QCalendarWidget is used, so
    // the keys still reach the grid before focus has settled.
    QWidget *focused = calendar->focusWidget();
    return focused ? focused : calendar->findChild<QCalendarWidget *>();
}

class CalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default user format is MM/DD/YYYY, which the dates typed and expected below assume.
        DateText::setUserFormat(DateFormat{});
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        box = new TDateEditBox(window.get());
        layout->addWidget(box);
        showActive(window.get());
        box->setFocus();
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    TDateEditBox *box = nullptr;
};

TEST_F(CalendarTest, EmptyBoxOpensOnTodayAndEscapeLeavesItEmpty)
{
    int changed = 0;
    QObject::connect(box, &TDateEditBox::dateChanged, [&changed] { ++changed; });
    bool seen = false;
    QDate shown;
    QString caption;
    whenModal<TCalForm>(
        [&](TCalForm *calendar) {
            shown = calendar->shownDate();
            caption = calendar->monthCaption();
            // Escape is sent while the form is modal; the box must stay empty and no date change
            // may be signalled.
            pressKey(keyTarget(calendar), Qt::Key_Escape);
        },
        &seen);
    doubleClick(box);
    ASSERT_TRUE(seen);
    EXPECT_EQ(shown, QDate::currentDate());
    // The caption is the locale's month name, a space and the year, so this check holds in any
    // locale.
    EXPECT_EQ(caption, QLocale().monthName(QDate::currentDate().month()) + QLatin1Char(' ') +
                           QString::number(QDate::currentDate().year()));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(changed, 0);
}

TEST_F(CalendarTest, OpensOnTheBoxsDateAndEnterTakesTheMovedDate)
{
    // In MM/DD order this is 3 February 1960, the date the calendar must open on.
    box->setText(QStringLiteral("2/3/1960"));
    int changed = 0;
    QObject::connect(box, &TDateEditBox::dateChanged, [&changed] { ++changed; });
    bool seen = false;
    QDate shown;
    QString caption;
    whenModal<TCalForm>(
        [&](TCalForm *calendar) {
            shown = calendar->shownDate();
            caption = calendar->monthCaption();
            pressKey(keyTarget(calendar), Qt::Key_Tab);                                           // March 3
            pressKey(keyTarget(calendar), Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier); // March 4
            // Return takes the shown date, now 4 March. The box writes it zero-padded, selects it
            // and signals one change.
            pressKey(keyTarget(calendar), Qt::Key_Return, QStringLiteral("\r"));
        },
        &seen);
    doubleClick(box);
    ASSERT_TRUE(seen);
    EXPECT_EQ(shown, QDate(1960, 2, 3));
    EXPECT_EQ(caption, QStringLiteral("February 1960"));
    EXPECT_EQ(box->text(), QStringLiteral("03/04/1960"));
    EXPECT_EQ(box->selectedText(), box->text());
    EXPECT_EQ(changed, 1);
}

TEST(CalendarMoves, KeysAndButtonsMoveTheShownDate)
{
    struct Case
    {
        const char *what;
        QDate from;
        std::function<void(TCalForm *)> act;
        QDate expected;
    };
    // Keys are given with their modifiers and text, because the keypad flag makes the difference
    // between "+" that moves a day and "+" that does nothing.
    auto key = [](int k, Qt::KeyboardModifiers mods = {}, QString text = {}) {
        return [=](TCalForm *c) { pressKey(keyTarget(c), k, text, mods); };
    };
    auto click = [](const char *name) {
        return [=](TCalForm *c) { c->findChild<QToolButton *>(QLatin1String(name))->click(); };
    };
    const QDate today = QDate::currentDate();
    // Month and year moves keep the day when that month has it and otherwise clamp to the month's
    // last day. 31 March 2001 goes back to 28 February, and 29 February 2000 plus a year gives 28
    // February 2001. Day steps cross month and year ends, including the leap day in 2000.
    const Case cases[] = {
        {"Tab", QDate(1960, 2, 3), key(Qt::Key_Tab), QDate(1960, 3, 3)},
        {"Shift+Tab keeps the day where possible", QDate(2001, 3, 31), key(Qt::Key_Backtab, Qt::ShiftModifier),
         QDate(2001, 2, 28)},
        {"keypad +", QDate(1999, 12, 31), key(Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")),
         QDate(2000, 1, 1)},
        {"keypad -", QDate(2000, 3, 1), key(Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-")),
         QDate(2000, 2, 29)},
        {"+ off the keypad", QDate(2000, 3, 1), key(Qt::Key_Plus, {}, QStringLiteral("+")), QDate(2000, 3, 1)},
        {"next month", QDate(2000, 1, 31), click("btnNextMonth"), QDate(2000, 2, 29)},
        {"previous month", QDate(2000, 1, 15), click("btnPrevMonth"), QDate(1999, 12, 15)},
        {"next year", QDate(2000, 2, 29), click("btnNextYear"), QDate(2001, 2, 28)},
        {"previous year", QDate(1960, 2, 3), click("btnPrevYear"), QDate(1959, 2, 3)},
        {"double click on the caption", QDate(1960, 2, 3),
         [](TCalForm *c) { doubleClick(c->findChild<QLabel *>(QStringLiteral("lblMonth"))); }, today},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh form opened on its own start date, so no move carries over into
        // the next case.
        TCalForm calendar(c.from);
        c.act(&calendar);
        EXPECT_EQ(calendar.shownDate(), c.expected);
        EXPECT_EQ(calendar.monthCaption(),
                  QLocale().monthName(c.expected.month()) + QLatin1Char(' ') + QString::number(c.expected.year()));
    }
}

TEST(CalendarLook, WeeksStartOnSundayAndThePopupIsBorderless)
{
    TCalForm calendar(QDate(1960, 2, 3));
    EXPECT_EQ(calendar.findChild<QCalendarWidget *>()->firstDayOfWeek(), Qt::Sunday);
    // windowFlags() is a flag set, so the bitwise and tests only the frameless bit.
    EXPECT_TRUE(calendar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_GE(calendar.minimumWidth(), 165);
    EXPECT_GE(calendar.minimumHeight(), 124);
}

TEST(CalendarPlacement, PlacedByTheBoxAndHeldOnScreen)
{
    using P = TDateEditBox;
    // With a 165 by 124 popup and the box at (300, 200) sized 80 by 20, above gives y 200 - 124 =
    // 76, below gives 200 + 20 = 220, left gives x 300 - 165 = 135 and right gives 300 + 80 = 380.
    // Centred works out to 300 + (80 - 165) / 2 = 258 and 200 + (20 - 124) / 2 = 148 with integer
    // division.
    const QSize popup(165, 124);
    const QRect screen(0, 0, 1024, 768);
    const QRect box(300, 200, 80, 20);
    struct Case
    {
        const char *what;
        QRect box;
        P::CalendarPlacement placement;
        QPoint offsets;
        bool framed;
        QRect screen;
        QPoint expected;
    };
    // The screen cases expect the popup to be pushed back inside its screen. A box at x 950 placed
    // below would end at 1115, so it is moved to 1024 - 165 = 859. On the second screen, left of a
    // box at 1030 would start at 865, so it is held at that screen's left edge, 1024. A framed box
    // shifts a placement one pixel up and left, except when explicit offsets are given.
    const Case cases[] = {
        {"above: bottom on the box's top", box, P::cpAbove, {}, false, screen, {300, 76}},
        {"below", box, P::cpBelow, {}, false, screen, {300, 220}},
        {"auto is below", box, P::cpAuto, {}, false, screen, {300, 220}},
        {"left: right edge on the box's left", box, P::cpLeft, {}, false, screen, {135, 200}},
        {"right", box, P::cpRight, {}, false, screen, {380, 200}},
        {"on top: centred", box, P::cpOnTop, {}, false, screen, {258, 148}},
        {"offsets", box, P::cpOffsets, {10, -5}, false, screen, {310, 195}},
        {"framed box: one pixel up and left", box, P::cpBelow, {}, true, screen, {299, 219}},
        {"framed box at offsets: no shift", box, P::cpOffsets, {10, -5}, true, screen, {310, 195}},
        {"near the right edge", QRect(950, 200, 60, 20), P::cpBelow, {}, false, screen, {1024 - 165, 220}},
        {"near the bottom edge", QRect(300, 740, 80, 20), P::cpBelow, {}, false, screen, {300, 768 - 124}},
        {"off the top-left", QRect(10, 10, 80, 20), P::cpAbove, {}, false, screen, {10, 0}},
        {"off the left", QRect(10, 10, 80, 20), P::cpLeft, {}, false, screen, {0, 10}},
        {"second screen", QRect(1030, 100, 80, 20), P::cpLeft, {}, false, QRect(1024, 0, 800, 600), {1024, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calendarPosition(c.box, popup, c.placement, c.offsets, c.screen, c.framed), c.expected);
    }
}

} // namespace
