/*
 * Runs the command-line program as a child process. It imports a vCard file into a book, then
 * checks the JSON that the duplicates command prints. It also checks the exit codes for a missing
 * argument and for a missing book. Every run within a test uses the same temporary directory,
 * which holds the input, the book and the path passed in TELVANE_CONFIG_DIR.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
};

// Sets the test's directory in TELVANE_CONFIG_DIR and waits up to 60 s. Only stdout is kept, so
// text on stderr never reaches the JSON parser.
CliRun run(const QTemporaryDir &dir, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TELVANE_CONFIG_DIR"_s, dir.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TELVANE_CLI), args);
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

TEST(DuplicatesCliTest, PrintsGroupsInLastNameOrder)
{
    QTemporaryDir dir;
    QFile cards(dir.filePath(u"in.vcf"_s));
    ASSERT_TRUE(cards.open(QIODevice::WriteOnly));
    // The fourth card swaps Roy and Jean between the N parts. It also has Abel's phone digits
    // without the dash.
    cards.write("BEGIN:VCARD\nN:Roy;Jean\nEND:VCARD\n"
                "BEGIN:VCARD\nN:Alone;Al\nEND:VCARD\n"
                "BEGIN:VCARD\nN:Abel;Ann\nTEL:555-0101\nEND:VCARD\n"
                "BEGIN:VCARD\nN:jean;ROY\nTEL:5550101\nEND:VCARD\n");
    cards.close();
    const QString book = dir.filePath(u"b.kxd"_s);
    ASSERT_EQ(run(dir, {u"import-vcard"_s, cards.fileName(), book}).exitCode, 0);

    // The book is sorted case-blind, so jean lands before Roy. jean also shares a phone number,
    // yet its reason is name.
    const CliRun r = run(dir, {u"duplicates"_s, book});
    ASSERT_EQ(r.exitCode, 0);
    // Abel 1, Alone 2, jean 3, Roy 4: one group, joined by Abel's phone and the name.
    const QJsonArray groups = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(groups.size(), 1);
    const QJsonArray group = groups[0].toArray();
    ASSERT_EQ(group.size(), 3);
    const struct
    {
        int position;
        const char *reason;
        const char *lastName;
    } expected[] = {{1, "phone", "Abel"}, {3, "name", "jean"}, {4, "name", "Roy"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject member = group[i].toObject();
        EXPECT_EQ(member[u"position"_s].toInt(), expected[i].position);
        EXPECT_EQ(member[u"reason"_s].toString(), QLatin1StringView(expected[i].reason));
        EXPECT_EQ(member[u"entry"_s].toObject()[u"LastName"_s].toString(), QLatin1StringView(expected[i].lastName));
        // Each member's entry is written out in full, including a Flags array of 12 values.
        EXPECT_EQ(member[u"entry"_s].toObject()[u"Flags"_s].toArray().size(), 12);
    }

    // Exit code 2 when the book argument is missing, and 1 when the named file does not exist.
    EXPECT_EQ(run(dir, {u"duplicates"_s}).exitCode, 2);
    EXPECT_EQ(run(dir, {u"duplicates"_s, dir.filePath(u"missing.kxd"_s)}).exitCode, 1);
}

} // namespace
