/*
 * Tests the activity log: each line is the injected clock's time in the user's short date format,
 * then " , user ", the user name and a LogMessages text, ended by CR LF and appended to the file.
 * The fixture saves and restores the process-wide user date format that some tests change. Targets
 * that cannot take a line must make add return false and leave nothing behind them.
 */
#include "app/ActivityLog.h"

#include "app/LogMessages.h"
#include "support/DateFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime kWhen(QDate(2000, 3, 7), QTime(14, 5, 9));

// A file that cannot be opened yields a marker rather than empty bytes, so it can never match an
// expected text.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// DateText::setUserFormat changes a setting shared by every later test, so each test gets back the
// format it started with.
class UserFormat : public ::testing::Test
{
protected:
    void SetUp() override { m_saved = DateText::userFormat(); }
    void TearDown() override { DateText::setUserFormat(m_saved); }

private:
    DateFormat m_saved;
};

} // namespace

using ActivityLogTest = UserFormat;

TEST_F(ActivityLogTest, LinesAreAppendedWithCrLf)
{
    DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    QTemporaryDir dir;
    const QString path = dir.filePath("general.log");
    const ActivityLog log(path, "ann", [] { return kWhen; });

    EXPECT_TRUE(log.add(LogMessages::Started));
    EXPECT_TRUE(log.add(LogMessages::openedBook("/home/ann/Family.kxd")));
    EXPECT_EQ(contents(path), "03/07/2000 14:05:09 , user ann started the software\r\n"
                              "03/07/2000 14:05:09 , user ann opened Phone Book file \"/home/ann/Family.kxd\"\r\n");
}

TEST_F(ActivityLogTest, DateFollowsTheUserFormatAndAnEmptyUserLeavesTwoBlanks)
{
    DateText::setUserFormat(DateFormat::fromStoredText(u".DD.MM.YYYY"));
    const ActivityLog log("unused", "");
    // An empty user name keeps the blanks on both sides of where the name would be, hence the two
    // spaces before the message.
    EXPECT_EQ(log.line("closed to software", kWhen), "07.03.2000 14:05:09 , user  closed to software");
}

TEST_F(ActivityLogTest, LineBreaksInTextsCannotStartAnotherLine)
{
    const ActivityLog log("unused", "ann");
    // The CR LF inside the file name must not reach the line, so one add always gives exactly one
    // line of the file.
    EXPECT_EQ(log.line(LogMessages::savedBook("a\r\nb"), kWhen).count('\n'), 0);
}

TEST_F(ActivityLogTest, UnwritableTargetsAreIgnored)
{
    QTemporaryDir dir;
    // A pipe with a reader: writing would not fail but feed whatever listens, or block.
    const QByteArray pipe = QFile::encodeName(dir.filePath("pipe.log"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    // Non-blocking, so this open does not wait for a writer; with a reader present a write to the
    // pipe would succeed, so only the log's own refusal can make add return false.
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    const struct
    {
        const char *what;
        QString path;
    } cases[] = {
        {"log off", QString()},
        {"missing folder", dir.filePath("no/such/folder/general.log")},
        {"a folder", dir.path()},
        {"a pipe", dir.filePath("pipe.log")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ActivityLog log(c.path, "ann", [] { return kWhen; });
        EXPECT_FALSE(log.add(LogMessages::Started));
    }
    // The missing-folder case must not create any part of the folder chain.
    EXPECT_FALSE(QFile::exists(dir.filePath("no")));
    char byte = 0;
    // Nothing reached the pipe: the non-blocking read returns 0 or -1, never a byte.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST(LogMessages, Texts)
{
    EXPECT_EQ(LogMessages::savedBook("/b/Family.kxd"), "saved Phone Book file \"/b/Family.kxd\"");
    EXPECT_EQ(LogMessages::savedBookAs("Untitled", "/b/New.kxd"),
              "saved Phone Book file \"Untitled\" as \"/b/New.kxd\"");
    EXPECT_EQ(LogMessages::phoneCall("0,555-1234", "Ann Lee"), "made a phone call to: 0,555-1234 (Ann Lee)");
    EXPECT_EQ(LogMessages::emailSent("ann@example.org"), "left an e-mail to: ann@example.org");
}
