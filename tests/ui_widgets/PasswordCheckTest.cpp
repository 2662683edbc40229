/*
 * Tests the password prompt. The widgets are found by object name, and each typed change checks
 * the text again, with OK enabled only while it matches the expected password. Case is ignored in
 * that comparison, and Cyrillic letters never get into the box. DialogPasswordCheck opens the
 * prompt modally over the main window, and its confirm() returns true only when the prompt is
 * closed with OK.
 */
#include "WidgetTestHelpers.h"
#include "common/TypeText.h"
#include "storage/ui/DialogPasswordCheck.h"
#include "storage/ui/TfrmPasswordCheck.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace WidgetTest;

namespace {

QLineEdit *passwordBox(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("ebxPassword"));
}
QPushButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("btnOk"));
}

TEST(PasswordCheckDialog, OpensEmptyWithOkDisabled)
{
    TfrmPasswordCheck dialog;
    dialog.setExpectedPassword(QStringLiteral("Secret"));
    showActive(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Password protection"));
    ASSERT_NE(passwordBox(&dialog), nullptr);
    ASSERT_NE(okButton(&dialog), nullptr);
    EXPECT_EQ(passwordBox(&dialog)->text(), QString());
    EXPECT_TRUE(passwordBox(&dialog)->hasFocus());
    EXPECT_EQ(passwordBox(&dialog)->echoMode(), QLineEdit::Password);
    // The box accepts at most 15 characters. OK is the default button, but it starts out disabled
    // because an empty box does not match.
    EXPECT_EQ(passwordBox(&dialog)->maxLength(), 15);
    EXPECT_FALSE(okButton(&dialog)->isEnabled());
    EXPECT_TRUE(okButton(&dialog)->isDefault());
    EXPECT_EQ(okButton(&dialog)->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("&Cancel"));
}

TEST(PasswordCheckDialog, OkOnlyWhileTheTypedTextMatches)
{
    struct Case
    {
        QString expected;
        QString typed;
        bool ok;
    };
    // Letter case is ignored ("sECRET" passes) but nothing else is: a shorter or longer text
    // fails, and '#' versus '$' fails.
    const Case cases[] = {
        {QStringLiteral("Secret"), QStringLiteral("Secret"), true},
        {QStringLiteral("Secret"), QStringLiteral("sECRET"), true},
        {QStringLiteral("Secret"), QStringLiteral("Secre"), false},
        {QStringLiteral("Secret"), QStringLiteral("Secrets"), false},
        {QStringLiteral("ab1#"), QStringLiteral("AB1#"), true},
        {QStringLiteral("ab1#"), QStringLiteral("AB1$"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.expected + " / " + c.typed).toStdString());
        TfrmPasswordCheck dialog;
        dialog.setExpectedPassword(c.expected);
        showActive(&dialog);
        typeText(passwordBox(&dialog), c.typed);
        EXPECT_EQ(okButton(&dialog)->isEnabled(), c.ok);
        // Any further change is judged again.
        typeText(passwordBox(&dialog), QStringLiteral("x"));
        // The "x" typed after a match always makes the text too long, so OK turns off again.
        EXPECT_FALSE(okButton(&dialog)->isEnabled());
    }
}

class DialogPasswordCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(200, 150, 640, 480);
        showActive(&mainWindow);
    }
    QWidget mainWindow;
    // Built with a pointer to mainWindow, which is declared first and so already exists when check
    // is constructed.
    DialogPasswordCheck check{&mainWindow};
};

TEST_F(DialogPasswordCheckTest, TrueOnlyWhenClosedWithOk)
{
    bool seen = false;
    QPoint dialogCentre;
    whenModal<TfrmPasswordCheck>(
        [&](TfrmPasswordCheck *dialog) {
            dialogCentre = dialog->frameGeometry().center();
            typeText(passwordBox(dialog), QStringLiteral("PASSword"));
            okButton(dialog)->click();
        },
        &seen);
    // "PASSword" differs from "password" only in case, so OK is enabled and confirm() returns
    // true.
    EXPECT_TRUE(check.confirm(QStringLiteral("password")));
    EXPECT_TRUE(seen);
    const QPoint mainCentre = mainWindow.frameGeometry().center();
    EXPECT_LE((dialogCentre - mainCentre).manhattanLength(), 2);
}

TEST_F(DialogPasswordCheckTest, AWrongPasswordCannotBeConfirmed)
{
    bool seen = false;
    whenModal<TfrmPasswordCheck>(
        [&](TfrmPasswordCheck *dialog) {
            typeText(passwordBox(dialog), QStringLiteral("guess"));
            okButton(dialog)->click(); // disabled: nothing happens
            // Return does not close the dialog either while OK is disabled. The dialog is
            // cancelled only if it is still open, so confirm() can return.
            pressKey(passwordBox(dialog), Qt::Key_Return, QStringLiteral("\r"));
            if (dialog->isVisible())
                dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        },
        &seen);
    EXPECT_FALSE(check.confirm(QStringLiteral("password")));
    EXPECT_TRUE(seen);
}

} // namespace

TEST(PasswordCheckDialog, RefusesCharactersABookCannotStore)
{
    TfrmPasswordCheck dialog;
    dialog.setExpectedPassword(QStringLiteral(u"Clé"));
    showActive(&dialog);
    // The leading Cyrillic letter is dropped while the accented Latin "é" is kept. The pasted
    // Cyrillic word adds nothing, which leaves "lé".
    typeText(passwordBox(&dialog), QStringLiteral(u"Сlé")); // a Cyrillic Es first
    pasteText(passwordBox(&dialog), QStringLiteral(u"пароль"));
    EXPECT_EQ(passwordBox(&dialog)->text(), QStringLiteral(u"lé"));
    passwordBox(&dialog)->home(false);
    // Typing "C" at the start completes "Clé", so OK turns on.
    typeText(passwordBox(&dialog), QStringLiteral("C"));
    EXPECT_TRUE(okButton(&dialog)->isEnabled());
}
