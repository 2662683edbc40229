/*
 * Checks how Launcher turns the configured mail client, browser and other programs into calls on a
 * fake shell, what message it returns when the shell fails, and which mails it logs. ShellFake
 * records each start as a program plus arguments and each open as a single string, and it answers
 * with startResult or openResult. A configured program is started; with none set the address is
 * opened instead, so a failure reports the start result in one case and the open result in the
 * other.
 */
#include "comm/Launcher.h"

#include "app/ActivityLog.h"
#include "comm/ShellErrorText.h"
#include "platform/ShellFake.h"
#include "prefs/TProgramSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Start = ShellFake::Start;

// Codes 31, 2, 5 and 0 have their own text and any other code falls back to Unknown error; every
// text ends with CRLF and the code in brackets.
TEST(ShellErrorText, TextLineBreakAndCode)
{
    EXPECT_EQ(shellErrorText(31),
              "There is no application associated with the given filename extension.\r\n(Error # 31)");
    EXPECT_EQ(shellErrorText(2), "The specified file was not found.\r\n(Error # 2)");
    EXPECT_EQ(shellErrorText(5), "The operating system denied access to the specified file.\r\n(Error # 5)");
    EXPECT_EQ(shellErrorText(0), "The operating system is out of memory or resources\r\n(Error # 0)");
    EXPECT_EQ(shellErrorText(4), "Unknown error\r\n(Error # 4)");
    EXPECT_EQ(shellErrorText(33), "Unknown error\r\n(Error # 33)");
}

class LauncherTest : public ::testing::Test
{
protected:
    LauncherTest() : m_log(m_dir.filePath("calls.log"), "ann") {}

    // Overwrites both program settings before building each Launcher, so no call inherits the
    // client or browser of an earlier one.
    Launcher launcher(const QString &mailClient, const QString &browser)
    {
        m_settings.EMailClient.setText(mailClient);
        m_settings.WWWBrowser.setText(browser);
        return Launcher(m_settings, m_shell, m_log);
    }

    QString logText() const
    {
        QFile f(m_log.fileName());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    TProgramSettings m_settings = TProgramSettings::defaults();
    ShellFake m_shell;
    ActivityLog m_log;
};

// The address always travels as one argument of its own, whatever it holds.
TEST_F(LauncherTest, MailAndWebCommandLines)
{
    struct Case
    {
        const char *what;
        bool web;
        QString client; // EMailClient or WWWBrowser
        QString address;
        QList<Start> started;
        QStringList opened;
    };
    // Quotes, semicolons, substitutions and pipes must all arrive inside one unchanged argument.
    const QString hostile = QStringLiteral("x@y.z\"; rm -rf ~ #' $(reboot) `id` | cat");
    const Case cases[] = {
        {"client with the address", false, "mailer", "ann@example.org", {{"mailer", {"ann@example.org"}}}, {}},
        {"client's own arguments split once",
         false,
         "\"/opt/My Mail/mail\" -compose --to",
         "ann@example.org",
         {{"/opt/My Mail/mail", {"-compose", "--to", "ann@example.org"}}},
         {}},
        {"hostile address stays one argument",
         false,
         "mailer -compose",
         hostile,
         {{"mailer", {"-compose", hostile}}},
         {}},
        {"address with blanks is not split", false, "mailer", "a b c@d", {{"mailer", {"a b c@d"}}}, {}},
        {"client and empty address", false, "mailer", "", {{"mailer", {}}}, {}},
        {"no client: mailto", false, "", "ann@example.org", {}, {"mailto:ann@example.org"}},
        {"no client, no address: nothing", false, "", "", {}, {}},
        {"browser, address with http://", true, "browser", "HTTP://x.org/a", {{"browser", {"HTTP://x.org/a"}}}, {}},
        {"browser, address with https://", true, "browser", "https://x.org", {{"browser", {"https://x.org"}}}, {}},
        {"browser, bare address gets http://", true, "browser", "x.org", {{"browser", {"http://x.org"}}}, {}},
        {"browser, empty address", true, "browser", "", {{"browser", {"http://"}}}, {}},
        {"browser, hostile address",
         true,
         "browser --new",
         "x.org; reboot",
         {{"browser", {"--new", "http://x.org; reboot"}}},
         {}},
        {"no browser: bare address", true, "", "x.org", {}, {"http://x.org"}},
        {"no browser: other scheme unchanged", true, "", "ftp://files.x.org", {}, {"ftp://files.x.org"}},
        {"no browser, empty address: nothing", true, "", "", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fake for each case, so started and opened hold only this case's calls.
        m_shell = ShellFake();
        Launcher l = c.web ? launcher({}, c.client) : launcher(c.client, {});
        // An empty message means success.
        const QString message = c.web ? l.browse(c.address) : l.sendMail(c.address, false);
        EXPECT_EQ(message, "");
        EXPECT_EQ(m_shell.started, c.started);
        EXPECT_EQ(m_shell.opened, c.opened);
    }
}

TEST_F(LauncherTest, FailuresNameTheProgramAndTheShellError)
{
    const QString checkClient = "Unable to start your E-Mail client.\r\nPlease go to Tools|Options, in the \"Tools\" "
                                "tab, verify your e-mail client.\r\nError message:\r\n";
    const QString noMail = "You do not seem to have a default mail client installed.\r\nPlease go to Tools|Options, in "
                           "the \"Tools\" tab, define your e-mail client.\r\nError message:\r\n";
    const QString checkBrowser = "Unable to start your WWW browser.\r\nPlease go to Tools|Options, in the \"Tools\" "
                                 "tab, verify your WWW Browser.\r\nError message:\r\n";
    const QString noBrowser = "You do not seem to have a default browser installed.\r\nPlease go to Tools|Options, in "
                              "the \"Tools\" tab, define your web browser.\r\nError message:\r\n";
    // Starts fail with file not found and opens with no association, so each expected message
    // shows which path was taken.
    m_shell.startResult = Shell::Result::failed(Shell::FileNotFound);
    m_shell.openResult = Shell::Result::failed(Shell::NoAssociation);
    EXPECT_EQ(launcher("mailer", {}).sendMail("a@b", false), checkClient + shellErrorText(2));
    EXPECT_EQ(launcher({}, {}).sendMail("a@b", false), noMail + shellErrorText(31));
    EXPECT_EQ(launcher({}, "browser").browse("x.org"), checkBrowser + shellErrorText(2));
    EXPECT_EQ(launcher({}, {}).browse("x.org"), noBrowser + shellErrorText(31));
    // startMessaging and writeDocument return the shell text alone, and writeDocument opens the
    // WriteADocApp path.
    EXPECT_EQ(launcher({}, {}).startMessaging(), shellErrorText(31));
    m_settings.WriteADocApp.setText(u"/opt/writer");
    EXPECT_EQ(launcher({}, {}).writeDocument(), shellErrorText(31));
    EXPECT_EQ(m_shell.opened.last(), "/opt/writer");
}

// The second argument true marks a personal mail, which is logged whether or not the start
// succeeded; business mail is not logged.
TEST_F(LauncherTest, OnlyThePersonalMailIsLoggedFailedOrNot)
{
    m_shell.startResult = Shell::Result::failed(Shell::FileNotFound);
    launcher("mailer", {}).sendMail("one@x.org", true);
    launcher({}, {}).sendMail("two@x.org", true);
    launcher({}, {}).sendMail("business@x.org", false);
    launcher({}, {}).sendMail("", true); // nothing started, nothing logged
    const QStringList lines = logText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("left an e-mail to: one@x.org"));
    EXPECT_TRUE(lines[1].endsWith("left an e-mail to: two@x.org"));
}

} // namespace
