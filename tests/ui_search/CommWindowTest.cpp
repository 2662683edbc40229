/*
 * Tests the communication commands of the search window against fakes for the shell, telephony and
 * window list. The fixture installs these through CommCommands and routes its dialogs through
 * scripted answers. It also checks what lands in the call log, the clipboard and the shell. The
 * last test exercises DesktopShell directly with a URL handler that records what it is given.
 */
#include "SearchWindowFixture.h"
#include "app/ui/EntryEditor.h"
#include "comm/ui/CommCommands.h"
#include "comm/ui/TChooseDialPrefix.h"
#include "platform/ShellFake.h"
#include "platform/TelephonyFake.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/WindowDirectoryFake.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class CommWindowTest : public SearchWindowFixture
{
protected:
    // SetUp installs a pointer to the fixture's own window list, which must be cleared before that
    // member is destroyed.
    void TearDown() override { WindowDirectory::setInstance(nullptr); }

    void SetUp() override
    {
        settings.record.CallLogFilename.setText(dir.filePath("calls.log"));
        settings.record.ShowDialPrefixes = 0;
        // Prefixes and pager are off, so a plain dial goes straight to the call with no chooser.
        settings.record.DialPrefixActive = 0;
        settings.record.PagerActive = 0;
        settings.record.PhoneDialerName.setText(u"Phone Dialer");
        open({entryWith({{FieldId::LastName, "Lee"},
                         {FieldId::FirstName, "Ann"},
                         {FieldId::Phone1, "555-0101"},
                         {FieldId::EMail, "ann@example.org; reboot"},
                         {FieldId::Street1, "1 Main St"},
                         {FieldId::Town, "Lyon"},
                         {FieldId::PostalCode, "69001"},
                         {FieldId::Country, "France"},
                         {FieldId::CieName, "Acme"},
                         {FieldId::CieTown, "Paris"},
                         {FieldId::CiePhone, "555-0199"}})});
        commands = window->findChild<CommCommands *>(QStringLiteral("CommCommands"));
        ASSERT_NE(commands, nullptr);
        commands->setServices(&shell, &phone);
        commands->setDialogRunner([this](QDialog &d) { return answer(d); });
        // Only window 7's title equals the dialer name apart from case; "Phone Dialer 2" is
        // expected to stay open.
        windows.windows = {{6, "Phone Dialer 2"}, {7, "PHONE DIALER"}};
        WindowDirectory::setInstance(&windows);
    }

    QString callLog() const
    {
        QFile f(dir.filePath("calls.log"));
        // Reads the log as Latin-1 and gives an empty string when the log does not exist yet.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    CommCommands *commands = nullptr;
    ShellFake shell;
    TelephonyFake phone;
    WindowDirectoryFake windows;
};

TEST_F(CommWindowTest, DialCommandsAndButtonsPlaceCalls)
{
    trigger(Cmd::DialCiePhone);
    ASSERT_EQ(phone.calls.size(), 1);
    EXPECT_EQ(phone.calls[0].destination, "555-0199");
    // A business number names the company before the person.
    EXPECT_EQ(phone.calls[0].calledParty, "Acme - Lee Ann");
    EXPECT_EQ(windows.closed, QList<WindowDirectory::WindowId>{7});

    // The chooser: prefix 2 edited right there, and not shown again.
    settings.record.ShowDialPrefixes = 1;
    answers = {[](QDialog &d) {
        auto &chooser = dynamic_cast<TChooseDialPrefix &>(d);
        chooser.findChild<QLineEdit *>("ebxPrefix2")->setText("*67");
        // The prefix edited in the chooser is used for this call. It is also saved in the
        // zero-based DialPrefixes slot 1, and "don't show" turns the chooser off.
        chooser.choose(2);
        chooser.findChild<QCheckBox *>("cbDontShow")->setChecked(true);
        return int(QDialog::Accepted);
    }};
    window->editor()->findChild<QToolButton *>("btnKXPhone1")->click();
    ASSERT_EQ(phone.calls.size(), 2);
    EXPECT_EQ(phone.calls[1].destination, "*67555-0101");
    EXPECT_EQ(phone.calls[1].calledParty, "Lee Ann");
    EXPECT_EQ(settings.record.ShowDialPrefixes, 0);
    EXPECT_EQ(settings.record.DialPrefixes[1].text(), "*67");
    EXPECT_TRUE(callLog().contains("made a phone call to: *67555-0101 (Lee Ann)"));

    // The test expects the fax command to open "mailto:" through the shell and place no phone
    // call.
    trigger(Cmd::DialFax);
    EXPECT_EQ(shell.opened, QStringList{"mailto:"});
    EXPECT_EQ(phone.calls.size(), 2);
}

TEST_F(CommWindowTest, MailAndWebGoThroughTheShellAndFailuresAreShown)
{
    settings.record.EMailClient.setText(u"mailer --compose");
    trigger(Cmd::SendEMail);
    ASSERT_EQ(shell.started.size(), 1);
    // The client setting is split at the first space into a program and its arguments, and the
    // address is appended whole.
    EXPECT_EQ(shell.started[0], (ShellFake::Start{"mailer", {"--compose", "ann@example.org; reboot"}}));
    EXPECT_TRUE(callLog().contains("left an e-mail to: ann@example.org; reboot"));

    shell.openResult = Shell::Result::failed(Shell::NoAssociation);
    settings.record.WWWBrowser.clear();
    // With no address and no browser, nothing reaches the shell and no message is shown.
    trigger(Cmd::BrowseCieWebSite); // empty address, no browser: nothing
    EXPECT_TRUE(shell.opened.isEmpty());
    EntryFields::setText(*book().current(), FieldId::WebSite, u"example.org");
    window->editor()->findChild<QToolButton *>("btnKXWebSite")->click();
    EXPECT_EQ(shell.opened, QStringList{"http://example.org"});
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("You do not seem to have a default browser installed."));
    EXPECT_TRUE(dialogs.messages[0].endsWith(
        "There is no application associated with the given filename extension.\r\n(Error # 31)"));

    settings.record.WriteADocApp.setText(u"/opt/writer");
    trigger(Cmd::ToolsWriteDocument);
    EXPECT_EQ(shell.opened.last(), "/opt/writer");
}

TEST_F(CommWindowTest, CopyAddressFollowsTheShownView)
{
    settings.record.LastNameFirst = 1;
    settings.record.AddressFormat = 1;
    trigger(Cmd::ToolsCopyAddress);
    // Address format 1 puts town and postal code on one line after a comma. The shown view decides
    // which address is copied.
    EXPECT_EQ(QApplication::clipboard()->text(), "Lee Ann\r\n1 Main St\r\nLyon,  69001\r\nFrance");
    window->editor()->showView(EntryEditor::Business);
    window->actions().action(Cmd::PopupCopyAddress)->trigger();
    // In the business view only the company name and town are filled, so the lines come out short.
    EXPECT_EQ(QApplication::clipboard()->text(), "Acme\r\nParis  \r\n");
}

} // namespace

namespace {

TEST(DesktopShell, AddressesGoToTheHandlerFilesAreCheckedFirst)
{
    QTemporaryDir dir;
    QFile doc(dir.filePath("letter.txt"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    // Clearing every permission should make opening fail with AccessDenied. Running as root can
    // still read the file, so the check is skipped in that case.
    secret.setPermissions({});
    const bool canReadAnyway = secret.open(QIODevice::ReadOnly); // as root

    QList<QUrl> handed;
    bool handlerAnswers = true;
    DesktopShell shell([&](const QUrl &url) {
        handed << url;
        return handlerAnswers;
    });
    struct Case
    {
        QString target;
        bool ok;
        int code;
    };
    const Case cases[] = {
        {"mailto:ann@example.org", true, 0},   {"http://example.org/a b", true, 0},
        {dir.filePath("letter.txt"), true, 0}, {dir.filePath("missing.txt"), false, Shell::FileNotFound},
        {"", false, Shell::FileNotFound},      {"telvane-no-such-program", false, Shell::FileNotFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const Shell::Result r = shell.open(c.target);
        EXPECT_EQ(r.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.code, c.code);
        }
    }
    // Only the three successful targets reach the handler, and the local file arrives as a file
    // URL.
    ASSERT_EQ(handed.size(), 3);
    EXPECT_EQ(handed[0].scheme(), "mailto");
    EXPECT_EQ(handed[2], QUrl::fromLocalFile(dir.filePath("letter.txt")));
    if (!canReadAnyway) {
        EXPECT_EQ(shell.open(secret.fileName()).code, Shell::AccessDenied);
    }

    handlerAnswers = false;
    // When the handler declines a URL, the result is NoAssociation.
    EXPECT_EQ(shell.open("mailto:").code, Shell::NoAssociation);
}

} // namespace
