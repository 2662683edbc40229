/*
 * Tests the date edit box: its key and paste filters, how leaving it rewrites or rejects the text,
 * and what Enter does. Each test gets a window holding the box and a plain line edit, and
 * Tab-style focus moves to that line edit stand for leaving the box. Error messages go to
 * ScriptedDialogs and are compared with the text expected for the default MM/DD/YYYY format. The
 * user format is reset before and after each test, because a box takes the format that is current
 * when it is built.
 */
#include "WidgetTestHelpers.h"
#include "common/ScriptedDialogs.h"
#include "support/ui/TDateEditBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace WidgetTest;

namespace {

// The message names the default format and ends in CR LF pairs, so it only matches a box built
// under the default user format.
const QString InvalidMmDdYyyy = QStringLiteral("Invalid date. Enter date of format \"MM/DD/YYYY\" or empty cell\r\n\r\n"
                                               "Check the desktop's regional settings to change this format...");

// A window with the date box and a second box to move the focus to.
class DateEditBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DateText::setUserFormat(DateFormat{});
        makeWindow();
    }
    // Also resetting on teardown keeps a test that switches to DD.MM.YYYY from affecting a box
    // built by the next test.
    void TearDown() override { DateText::setUserFormat(DateFormat{}); }

    // Can be called again inside a test to build a fresh box under a changed user format. The old
    // window and box are destroyed when the pointer is replaced.
    void makeWindow()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        box = new TDateEditBox(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(box);
        layout->addWidget(other);
        showActive(window.get());
        box->setFocus(Qt::OtherFocusReason);
    }

    // Tab to the other box, as a person leaving the date box.
    void leave() { other->setFocus(Qt::TabFocusReason); }

    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    TDateEditBox *box = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(DateEditBoxTest, DefaultsAndCapturedFormat)
{
    EXPECT_TRUE(box->validateInput());
    EXPECT_FALSE(box->requiredField());
    EXPECT_EQ(box->placement(), TDateEditBox::cpOnTop);
    EXPECT_EQ(box->property("Placement").toInt(), int(TDateEditBox::cpOnTop));

    // A box keeps the format it was made with, even when the user format changes later.
    DateText::setUserFormat(DateFormat{QLatin1Char('.'), QStringLiteral("DD.MM.YYYY")});
    // The box was built under the default format, so the dotted format set just before leaves both
    // its format and its message unchanged.
    EXPECT_EQ(box->dateFormat(), DateFormat{});
    EXPECT_EQ(box->invalidDateMessage(), InvalidMmDdYyyy);
}

TEST_F(DateEditBoxTest, KeyFilterKeepsDigitsSeparatorAndEditingKeys)
{
    // Letters, the space and the minus sign are dropped; digits and the slash separator are kept.
    typeText(box, QStringLiteral("1a2/ -x3"));
    EXPECT_EQ(box->text(), QStringLiteral("12/3"));

    pressKey(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12/"));
    pressKey(box, Qt::Key_Home);
    pressKey(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("2/"));
    // A keypad digit carries the keypad modifier but is accepted like any other digit.
    pressKey(box, Qt::Key_5, QStringLiteral("5"), Qt::KeypadModifier);
    EXPECT_EQ(box->text(), QStringLiteral("52/"));

    // Keys the box has no use for go on to the window (Escape closes a dialog).
    EXPECT_FALSE(pressKey(box, Qt::Key_Escape, QStringLiteral("\x1b")));
    EXPECT_FALSE(pressKey(box, Qt::Key_F5));
    EXPECT_EQ(box->text(), QStringLiteral("52/"));
}

TEST_F(DateEditBoxTest, KeyFilterFollowsTheFormatsSeparator)
{
    DateText::setUserFormat(DateFormat{QLatin1Char('.'), QStringLiteral("DD.MM.YYYY")});
    makeWindow();
    // The box built under the dotted format keeps '.' and now drops '/'.
    typeText(box, QStringLiteral("3/.2.60"));
    EXPECT_EQ(box->text(), QStringLiteral("3.2.60"));
}

TEST_F(DateEditBoxTest, PasteKeepsOnlyDigitsAndSeparator)
{
    // Paste is filtered the same way as typing, so letters and the space vanish from the clipboard
    // text.
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2/0b3/19 60"));
    pressKey(box, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("12/03/1960"));
}

TEST_F(DateEditBoxTest, LeavingRewritesADateInTheShortFormat)
{
    struct Case
    {
        QString typed;
        QString shown;
        QDate date;
    };
    // Leaving pads month and day to two digits. An empty box stays empty with an invalid date and
    // still lets the focus go.
    const Case cases[] = {
        {QStringLiteral("2/3/1960"), QStringLiteral("02/03/1960"), QDate(1960, 2, 3)},
        {QStringLiteral("12/31/1999"), QStringLiteral("12/31/1999"), QDate(1999, 12, 31)},
        {QStringLiteral("2/29/2000"), QStringLiteral("02/29/2000"), QDate(2000, 2, 29)},
        {QString(), QString(), QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Focus is put back each round because the previous case ended with it on the other box.
        box->setFocus(Qt::OtherFocusReason);
        box->setText(c.typed);
        leave();
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(box->date(), c.date);
        EXPECT_TRUE(other->hasFocus());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DateEditBoxTest, LeavingWithABadDateEmptiesTheBoxSaysWhyAndKeepsTheFocus)
{
    // In order: month 13 and day 45, 30 February in a non-leap year, too many parts, and
    // separators only.
    const QString bad[] = {QStringLiteral("13/45/1960"), QStringLiteral("2/30/1961"), QStringLiteral("1/2/3/4"),
                           QStringLiteral("//")};
    for (const QString &typed : bad) {
        SCOPED_TRACE(typed.toStdString());
        dialogs.messages.clear();
        box->setFocus(Qt::OtherFocusReason);
        box->setText(typed);
        leave();
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(dialogs.messages, QStringList{InvalidMmDdYyyy});
        // After a bad date the box is emptied and keeps the focus, so one message is shown per bad
        // entry.
        EXPECT_TRUE(box->hasFocus());
        EXPECT_FALSE(box->date().isValid());

        // Empty now, the box lets the focus go.
        leave();
        EXPECT_TRUE(other->hasFocus());
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
}

TEST_F(DateEditBoxTest, RequiredFieldRefusesAnEmptyBox)
{
    // An empty box would normally be let go; as a required field it gets the invalid-date message
    // and keeps the focus.
    box->setRequiredField(true);
    leave();
    EXPECT_EQ(dialogs.messages, QStringList{InvalidMmDdYyyy});
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(DateEditBoxTest, AnotherWindowTakingTheFocusIsNotLeaving)
{
    box->setText(QStringLiteral("99"));
    QWidget popup;
    // Activating another window takes the focus without a Tab, so the invalid "99" is neither
    // checked nor cleared.
    showActive(&popup);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(box->text(), QStringLiteral("99"));
}

TEST_F(DateEditBoxTest, EnterChecksAndSelectsTheText)
{
    // A two-digit year is written out in full, so "76" becomes 1976, and Enter selects the
    // rewritten text.
    box->setText(QStringLiteral("7/4/76"));
    pressKey(box, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(box->text(), QStringLiteral("07/04/1976"));
    EXPECT_EQ(box->selectedText(), box->text());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    box->setText(QStringLiteral("0/0/0"));
    // Unlike Escape, keypad Enter is consumed: pressKey returns true. It still empties the bad
    // text and shows the message.
    EXPECT_TRUE(pressKey(box, Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(dialogs.messages, QStringList{InvalidMmDdYyyy});
}

TEST_F(DateEditBoxTest, WithoutValidationLeavingKeepsTheText)
{
    // With validation off, even month 13 day 45 is kept and the focus leaves without a message.
    box->setValidateInput(false);
    box->setText(QStringLiteral("13/45/1960"));
    leave();
    EXPECT_EQ(box->text(), QStringLiteral("13/45/1960"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(other->hasFocus());
}

} // namespace
