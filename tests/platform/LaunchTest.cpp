/*
 * Tests the launch helpers. CommandLine::split separates a configured command into program and
 * arguments, and ProgramStart::find maps what cannot be started to Shell error codes.
 * ProgramStart::start hands arguments straight to the process. TelUriTelephony turns a dial string
 * into a tel URI and passes it to the shell's opener, starting the configured dialer with the URI
 * appended only when the opener reports NoAssociation. ShellFake records opened URIs and started
 * programs, so the calls are checked without launching anything.
 */
#include "platform/CommandLine.h"
#include "platform/ProgramStart.h"
#include "platform/ShellFake.h"
#include "platform/TelUriTelephony.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SplitOnceByQuoting)
{
    struct Case
    {
        QString line;
        QString program;
        QStringList arguments;
    };
    const Case cases[] = {
        {"mailer", "mailer", {}},
        {"mailer -compose", "mailer", {"-compose"}},
        {"\"/opt/My Mail/mail\" --to", "/opt/My Mail/mail", {"--to"}},
        {"  spaced   out  ", "spaced", {"out"}},
        {"", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const CommandLine split = CommandLine::split(c.line);
        EXPECT_EQ(split.program, c.program);
        EXPECT_EQ(split.arguments, c.arguments);
    }
}

TEST(ProgramStart, CodesForWhatCannotBeStarted)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case
    {
        QString program;
        bool ok;
        int code;
    };
    const Case cases[] = {
        {"", false, Shell::FileNotFound},
        {dir.filePath("missing"), false, Shell::FileNotFound},
        {"telvane-no-such-program", false, Shell::FileNotFound},
        {plain.fileName(), false, Shell::AccessDenied},
        {dir.path(), false, Shell::AccessDenied},
        {"sh", true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const ProgramStart::Lookup lookup = ProgramStart::find(c.program);
        EXPECT_EQ(lookup.result.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(lookup.result.code, c.code);
        }
    }
}

// The arguments reach the program exactly, never through a shell.
TEST(ProgramStart, ArgumentsArriveAsGiven)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("args");
    const QString hostile = QStringLiteral("a b; touch %1/pwned \"$(id)\"").arg(dir.path());
    // With sh -c, the first argument after the script becomes $0, the output path, and the rest
    // become $@, so printf writes each remaining argument on its own line.
    ASSERT_TRUE(ProgramStart::start("sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", out, hostile, "x"}).ok);
    QFile f(out);
    // The started program runs on its own, so the test polls up to 100 times at 20 ms, about two
    // seconds, for output to appear.
    for (int i = 0; i < 100 && !(f.exists() && f.size() > 0); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), hostile + "\nx\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

TEST(TelUriTelephony, DialStringAsTelAddressWithDialerFallback)
{
    // Spaces become %20 and # becomes %23, while commas, parentheses and the hyphen stay as they
    // are; in the next case the slash becomes %2F.
    EXPECT_EQ(TelUriTelephony::uriFor("9,,(514) 555-0199#"), "tel:9,,(514)%20555-0199%23");
    EXPECT_EQ(TelUriTelephony::uriFor("+33 1/2"), "tel:+33%201%2F2");

    ShellFake handled;
    TelUriTelephony(handled, "dialer --call").requestCall({"555", "app", "Smith", ""});
    EXPECT_EQ(handled.opened, QStringList{"tel:555"});
    EXPECT_TRUE(handled.started.isEmpty());

    ShellFake unhandled;
    unhandled.openResult = Shell::Result::failed(Shell::NoAssociation);
    TelUriTelephony(unhandled, "dialer --call").requestCall({"555 1", "app", "Smith", ""});
    ASSERT_EQ(unhandled.started.size(), 1);
    // The dialer's own arguments come first and the tel URI is appended as one more argument.
    EXPECT_EQ(unhandled.started[0], (ShellFake::Start{"dialer", {"--call", "tel:555%201"}}));

    ShellFake noFallback;
    noFallback.openResult = Shell::Result::failed(Shell::NoAssociation);
    // With no dialer command given, a failed open starts nothing.
    TelUriTelephony(noFallback).requestCall({"555", "app", "", ""});
    EXPECT_TRUE(noFallback.started.isEmpty());
}

} // namespace
