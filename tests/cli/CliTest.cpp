/*
 * Starts the command-line tool as its own process against books written into a temporary
 * directory. It checks the exit codes, the error text and the JSON output of info, dump, convert,
 * find and the other jobs. The fixture hands the child an environment that points its
 * configuration at that directory and fixes the date format. It also sets the same format in this
 * process, so books written here and expected documents built here agree with the tool. The tests
 * expect exit code 0 for success, 1 for a book that is refused or fails, and 2 for usage errors
 * printed with "usage:".
 */
#include "cli/EntryJson.h"
#include "common/EntryBuilder.h"
#include "common/Fakes.h"
#include "core/EntryList.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// exitCode stays -1 unless the process ends normally, so a crash never looks like success or an
// ordinary failure.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

class CliTest : public ::testing::Test
{
protected:
    CliTest()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tool's configuration is read from the temporary directory, so every test starts
        // without a settings file.
        env.insert("TELVANE_CONFIG_DIR", m_dir.path());
        env.insert("TELVANE_DATE_FORMAT", "/MM/DD/YYYY");
        m_env = env;
        // Matches the child's date format, so writeBook and documentOf read and write birthdays
        // the same way the tool does.
        DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    }

    // `inChild` runs in the new process before the tool starts (limits to set).
    CliRun run(const QStringList &args, const std::function<void()> &inChild = {})
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        if (inChild)
            p.setChildProcessModifier(inChild);
        p.start(QStringLiteral(TELVANE_CLI), args);
        p.waitForFinished(60000);
        // A death by signal counts as a crash, never as a clean failure.
        const int code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Standard output is kept as raw bytes for exact comparisons; standard error is decoded
        // for substring checks.
        return {code, p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Every entry gets the birthday 12/31/1999, stored in `format`; an empty password leaves the
    // book unprotected.
    void writeBook(const QString &file, const QStringList &names, const QString &password = {},
                   const char *format = "/MM/DD/YYYY")
    {
        EntryList list;
        for (const QString &name : names)
            list.append(entryWith({{FieldId::LastName, name}, {FieldId::Birthday, "12/31/1999"}}));
        Protection protection;
        if (!password.isEmpty())
            protection.set(password);
        ASSERT_TRUE(
            saveBookFile(file, list, protection, DateFormat::fromStoredText(QString::fromLatin1(format)), false).ok);
    }

    void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// Output that is not a JSON array gives an empty list, so a failed run shows up as missing names.
QStringList lastNames(const QByteArray &json)
{
    QStringList names;
    for (const QJsonValue &v : QJsonDocument::fromJson(json).array())
        names << v.toObject().value("LastName").toString();
    return names;
}

// The dump as one JSON document of the book's entries in the given order, built whole.
QByteArray documentOf(const QString &book, int sortType)
{
    ProgramSettings().applyConvertAccents(); // as the tool does without a settings file
    EntryList list;
    Protection protection;
    FakePasswordCheck accept(true);
    RecordingPrompts prompts;
    // Any outcome other than Loaded yields empty bytes, which the caller asserts against. An empty
    // book still gives the bytes of an empty array.
    if (openBookFile(book, list, protection, accept, prompts, DateText::userFormat()) != BookFile::OpenOutcome::Loaded)
        return {};
    QJsonArray entries;
    // Sort type 0 means file order, walked through chain(); any other type sorts the index, then
    // reads it from position 1 up.
    if (sortType == 0) {
        for (const TPhoneBookEntry &entry : list.chain())
            entries.append(entryToJson(entry));
    } else {
        list.sortBy(sortType);
        for (int i = 1; i <= list.indexSize(); ++i)
            entries.append(entryToJson(*list.at(i)));
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Indented);
}

} // namespace

TEST_F(CliTest, InfoAndDumpOfTheSampleBook)
{
    const CliRun info = run({"info", TELVANE_SAMPLE_BOOK});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(info.out).object();
    // The sample book has a fixed header version, twenty entries and no password.
    EXPECT_EQ(object.value("version").toString(), "97270");
    EXPECT_EQ(object.value("entries").toInt(), 20);
    EXPECT_FALSE(object.value("protected").toBool());

    const CliRun dump = run({"dump", TELVANE_SAMPLE_BOOK});
    ASSERT_EQ(dump.exitCode, 0);
    const QJsonArray entries = QJsonDocument::fromJson(dump.out).array();
    ASSERT_EQ(entries.size(), 20);
    const QJsonObject first = entries.at(0).toObject();
    EXPECT_EQ(first.keys().size(), 32 + 2);
    EXPECT_EQ(first.value("Flags").toArray().size(), 12);
    EXPECT_TRUE(first.contains("CieComment"));
    EXPECT_TRUE(first.value("Sex").isDouble());
}

TEST_F(CliTest, DumpInFileOrderOrInASortOrder)
{
    writeBook(path("b.kxd"), {"Young", "Adams", "Miller"});
    EXPECT_EQ(lastNames(run({"dump", path("b.kxd")}).out), QStringList({"Young", "Adams", "Miller"}));
    // Without --sort, entries come out in file order; sort 1 orders them by last name.
    EXPECT_EQ(lastNames(run({"dump", "--sort", "1", path("b.kxd")}).out), QStringList({"Adams", "Miller", "Young"}));
}

TEST_F(CliTest, BirthdaysAreShownInTheUsersFormat)
{
    writeBook(path("b.kxd"), {"Adams"}, {}, "/MM/DD/YYYY");
    // The child's format changes after the book was written, so the stored 12/31/1999 must come
    // out reformatted as 31.12.1999.
    m_env.insert("TELVANE_DATE_FORMAT", ".dd.MM.yyyy");
    const QJsonArray entries = QJsonDocument::fromJson(run({"dump", path("b.kxd")}).out).array();
    EXPECT_EQ(entries.at(0).toObject().value("Birthday").toString(), "31.12.1999");
}

TEST_F(CliTest, ProtectedBookNeedsItsPassword)
{
    writeBook(path("p.kxd"), {"Secret"}, "Opensesame");
    const struct
    {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{"dump", path("p.kxd")}, 1},
        {{"dump", "--password", "wrong", path("p.kxd")}, 1},
        {{"info", path("p.kxd")}, 1},
        {{"dump", "--password", "OPENSESAME", path("p.kxd")}, 0},
    };
    for (const auto &c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        if (c.exitCode != 0) {
            EXPECT_FALSE(r.out.contains("Secret"));
            EXPECT_FALSE(r.err.isEmpty());
        } else {
            EXPECT_EQ(lastNames(r.out), QStringList({"Secret"}));
        }
    }
    const CliRun info = run({"info", "--password", "opensesame", path("p.kxd")});
    EXPECT_TRUE(QJsonDocument::fromJson(info.out).object().value("protected").toBool());
}

TEST_F(CliTest, RefusedFilesAndUsageErrors)
{
    // 500 bytes is too short to be a book and is refused.
    writeBytes(path("small.kxd"), QByteArray(500, 'x'));
    // A 9832-byte file with byte 0 set to 12 and a twelve-character magic at bytes 1 to 12; the
    // tool reports its version as greater than its own.
    QByteArray later(9832, ' ');
    later[0] = 12;
    later.replace(1, 12, "QuenzKX97300");
    writeBytes(path("later.kxd"), later);

    const CliRun small = run({"info", path("small.kxd")});
    EXPECT_EQ(small.exitCode, 1);
    EXPECT_TRUE(small.err.contains("Unable to open this file."));
    const CliRun missing = run({"dump", path("none.kxd")});
    EXPECT_EQ(missing.exitCode, 1);
    const CliRun newer = run({"info", path("later.kxd")});
    EXPECT_EQ(newer.exitCode, 1);
    EXPECT_TRUE(newer.err.contains("version greater than yours."));

    // Usage errors exit 2: no arguments, a missing book path, an unknown command, an out-of-range
    // sort and convert with one path.
    for (const QStringList &args : {QStringList{}, QStringList{"info"}, QStringList{"frobnicate", "x"},
                                    QStringList{"dump", "--sort", "20", "x"}, QStringList{"convert", "only-one"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage:"));
    }
}

TEST_F(CliTest, ConvertWritesTheCurrentFormatAndKeepsABackup)
{
    // A DOS file: an unknown first record, then 312-byte entries, one with a DOS accented name.
    QByteArray dos(312 * 3, '\0');
    dos.replace(0, 3, "\x02??");
    const QByteArray names[] = {"\x06M\x81ller", "\x04Lamb"};
    for (int i = 0; i < 2; ++i)
        dos.replace(312 * (i + 1), names[i].size(), names[i]);
    writeBytes(path("old.dat"), dos);
    writeBook(path("out.kxd"), {"Previous"});

    const CliRun r = run({"convert", path("old.dat"), path("out.kxd")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("This file is from Phone Book v1.00 DOS. Conversion will occur"));
    // The result is three records long. The two converted entries follow one header record, as an
    // empty book copied later is a single record.
    EXPECT_EQ(QFileInfo(path("out.kxd")).size(), 3 * TPhoneBookEntry::RecordSize);
    // Convert also writes the .kxi file beside the book, and moves the target's earlier contents
    // to .bak.
    EXPECT_TRUE(QFileInfo::exists(path("out.kxi")));
    EXPECT_EQ(lastNames(run({"dump", path("out.kxd")}).out), QStringList({QString::fromUtf8("Müller"), "Lamb"}));
    EXPECT_EQ(lastNames(run({"dump", path("out.bak")}).out), QStringList({"Previous"}));
}

TEST_F(CliTest, ConvertReplacesOnlyRegularFiles)
{
    writeBook(path("in.kxd"), {"A"});
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.kxd")).constData(), 0600), 0);
    QDir(m_dir.path()).mkdir("folder.kxd");
    ASSERT_TRUE(QFile::link(path("pipe.kxd"), path("to-pipe.kxd")));
    // A device like /dev/null, made here so that a failure cannot harm the machine's own.
    const bool haveDevice =
        ::mknod(QFile::encodeName(path("null.kxd")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    const std::pair<const char *, const char *> cases[] = {
        {"pipe.kxd", "\" is a named pipe, not a regular file"},
        {"folder.kxd", "\" is a folder, not a regular file"},
        {"to-pipe.kxd", "\" is a named pipe, not a regular file"},
        {"null.kxd", "\" is a device, not a regular file"},
    };
    // The listing includes hidden and system entries, so any temporary or preference file left
    // behind would change it.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const auto &[target, why] : cases) {
        if (!haveDevice && QByteArray(target) == "null.kxd")
            continue;
        const CliRun r = run({"convert", path("in.kxd"), path(target)});
        EXPECT_EQ(r.exitCode, 1) << target;
        EXPECT_TRUE(r.err.contains(QLatin1String(why))) << r.err.toStdString();
    }
    // Not a file replaced, no preference file beside any of them, nothing left over.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
    // The link itself is untouched, and the error names the pipe it points to.
    EXPECT_TRUE(QFileInfo(path("to-pipe.kxd")).isSymLink());
}

TEST_F(CliTest, ConvertOfABookCutShortWritesNothing)
{
    writeBook(path("in.kxd"), {"A", "B"});
    QFile in(path("in.kxd"));
    ASSERT_TRUE(in.open(QIODevice::Append));
    // 500 extra bytes leave the last record partial.
    in.write(QByteArray(500, 'x'));
    in.close();

    const CliRun r = run({"convert", path("in.kxd"), path("out.kxd")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("This file ends in the middle of an entry.")) << r.err.toStdString();
    // A failed read must leave neither the book nor its index at the target.
    EXPECT_FALSE(QFileInfo::exists(path("out.kxd")));
    EXPECT_FALSE(QFileInfo::exists(path("out.kxi")));
}

TEST_F(CliTest, FileSizeLimitEndsTheSaveWithItsCause)
{
    writeBook(path("in.kxd"), {"A", "B", "C", "D", "E", "F"});
    // The child's soft file-size limit is three records, so saving six entries cannot complete.
    // The tool must exit 1, report the system's error text and remove its temporary file.
    const CliRun r = run({"convert", path("in.kxd"), path("out.kxd")}, [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 3 * TPhoneBookEntry::RecordSize;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("(File too large)")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("out.kxd")));
    EXPECT_FALSE(QFileInfo::exists(path(".out.kxd.tmp")));
}

TEST_F(CliTest, FindPrintsEveryMatchInWalkOrder)
{
    EntryList list;
    list.append(entryWith({{FieldId::LastName, "Young"}, {FieldId::Town, "Lyon"}}));
    list.append(entryWith({{FieldId::LastName, "Adams"}, {FieldId::CieComment, "met in lyon"}}));
    list.append(entryWith({{FieldId::LastName, "Lyons"}, {FieldId::FirstName, "Al"}, {FieldId::Town, "Lyon"}}));
    list.append(entryWith({{FieldId::LastName, "Miller"}, {FieldId::Town, "Paris"}, {FieldId::CieTown, "Lyon"}}));
    ASSERT_TRUE(saveBookFile(path("f.kxd"), list, Protection(), DateFormat::fromStoredText(u"/MM/DD/YYYY"), false).ok);
    const QString book = path("f.kxd");

    // (position, field, last name) of each match
    using Matches = QList<std::tuple<int, QString, QString>>;
    const struct
    {
        QStringList args;
        Matches expected;
    } cases[] = {
        {{"LYON", book},
         {{1, "CieComment", "Adams"}, {2, "LastName", "Lyons"}, {3, "CieTown", "Miller"}, {4, "Town", "Young"}}},
        {{"--preset", "personal", "lyon", book}, {{2, "LastName", "Lyons"}, {4, "Town", "Young"}}},
        {{"--in", "5,22", "lyon", book}, {{2, "Town", "Lyons"}, {3, "CieTown", "Miller"}, {4, "Town", "Young"}}},
        {{"--in", "30", "lyon", book}, {{1, "CieComment", "Adams"}}},
        {{"--from", "3", "lyon", book}, {{3, "CieTown", "Miller"}, {4, "Town", "Young"}}},
        {{"--sort", "2", "--preset", "address", "lyon", book},
         {{2, "Town", "Lyons"}, {3, "Town", "Young"}, {4, "CieTown", "Miller"}}},
        {{"--preset", "none", "lyon", book}, {}},
        {{"nowhere", book}, {}},
        {{"", book}, {}},
        {{"--from", "9", "lyon", book}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = run(QStringList{"find"} + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonDocument doc = QJsonDocument::fromJson(r.out);
        ASSERT_TRUE(doc.isArray());
        Matches actual;
        for (const QJsonValue &v : doc.array()) {
            const QJsonObject m = v.toObject();
            // Every match object holds exactly the keys entry, field and position.
            EXPECT_EQ(m.keys(), (QStringList{"entry", "field", "position"}));
            actual.append({m.value("position").toInt(), m.value("field").toString(),
                           m.value("entry").toObject().value("LastName").toString()});
        }
        EXPECT_EQ(actual, c.expected);
    }
    // No match is the empty array, written as such.
    EXPECT_EQ(run({"find", "nowhere", book}).out, QByteArray("[]\n"));
    // The entry object is the one dump prints.
    const QJsonObject entry =
        QJsonDocument::fromJson(run({"find", "adams", book}).out).array().at(0).toObject().value("entry").toObject();
    // Adams is the second entry in file order, so dump's element 1 must equal the entry find
    // printed.
    EXPECT_EQ(entry, QJsonDocument::fromJson(run({"dump", book}).out).array().at(1).toObject());
}

TEST_F(CliTest, FindRefusesBadOptionsAndBooks)
{
    writeBook(path("b.kxd"), {"Adams"});
    writeBook(path("p.kxd"), {"Secret"}, "pw");
    // Each of these is a usage error: no term, the preset "custom", a preset together with --in,
    // field numbers 0 or 31, an empty list item, --from 0, --sort 0, or --from with nothing after
    // it.
    for (const QStringList &args :
         {QStringList{"find", path("b.kxd")}, QStringList{"find", "--preset", "custom", "x", path("b.kxd")},
          QStringList{"find", "--preset", "name", "--in", "1", "x", path("b.kxd")},
          QStringList{"find", "--in", "0", "x", path("b.kxd")}, QStringList{"find", "--in", "31", "x", path("b.kxd")},
          QStringList{"find", "--in", "1,,2", "x", path("b.kxd")},
          QStringList{"find", "--from", "0", "x", path("b.kxd")},
          QStringList{"find", "--sort", "0", "x", path("b.kxd")}, QStringList{"find", "--from"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage:"));
    }
    EXPECT_EQ(run({"find", "x", path("none.kxd")}).exitCode, 1);
    // A locked book exits 1 and prints none of its entries.
    const CliRun locked = run({"find", "secret", path("p.kxd")});
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_FALSE(locked.out.contains("Secret"));
    const CliRun opened = run({"find", "--password", "pw", "secret", path("p.kxd")});
    EXPECT_EQ(opened.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(opened.out).array().at(0).toObject().value("position").toInt(), 1);
}

TEST_F(CliTest, DumpWritesTheSameBytesAsTheWholeJsonDocument)
{
    // Every byte value in the fields: quotes, backslashes, control characters, the high half.
    EntryList list;
    for (int row = 0; row < 4; ++row) {
        TPhoneBookEntry e = TPhoneBookEntry::blank();
        for (const EntryField &f : EntryFields::all()) {
            QByteArray bytes;
            for (int i = 0; i < f.width; ++i)
                bytes.append(static_cast<char>((row * 64 + static_cast<int>(f.id) * 7 + i) % 255 + 1));
            EntryFields::setBytes(e, f.id, bytes);
        }
        // Last names mix a quote and a backslash with an accented letter, so escaping and encoding
        // are exercised in both rows.
        EntryFields::setText(e, FieldId::LastName, row % 2 ? u"\u00e9mile \"Q\"" : u"\u00c9mile\\");
        e.setFlag(row, true);
        e.Sex = static_cast<std::uint8_t>(row * 70);
        list.append(e);
    }
    ASSERT_TRUE(saveBookFile(path("bytes.kxd"), list, {}, DateText::userFormat(), false).ok);
    writeBook(path("empty.kxd"), {});

    const struct
    {
        QString book;
        int sortType;
    } cases[] = {
        {TELVANE_SAMPLE_BOOK, 0}, {TELVANE_SAMPLE_BOOK, 1}, {TELVANE_SAMPLE_BOOK, 7}, {TELVANE_SAMPLE_BOOK, 19},
        {path("bytes.kxd"), 0},   {path("bytes.kxd"), 1},   {path("empty.kxd"), 0},   {path("empty.kxd"), 3},
    };
    for (const auto &c : cases) {
        QStringList args{"dump"};
        if (c.sortType != 0)
            args << "--sort" << QString::number(c.sortType);
        const CliRun r = run(args << c.book);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        const QByteArray expected = documentOf(c.book, c.sortType);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(r.out == expected) << args.join(' ').toStdString();
    }
}

TEST_F(CliTest, SortedDumpKeepsFileOrderAmongEqualKeys)
{
    writeBook(path("b.kxd"), {"martin", "Émile", "Martin", "emile", "Zoe", "martin", "Adams"});
    // Names equal under case and accent folding must keep file order in the tool's sorted dump,
    // the same order documentOf gets from sortBy.
    EXPECT_TRUE(run({"dump", "--sort", "1", path("b.kxd")}).out == documentOf(path("b.kxd"), 1));
}

TEST_F(CliTest, ProtectedBookWithoutEntriesOpensWithItsPassword)
{
    writeBook(path("p.kxd"), {}, "Opensesame");
    // For both commands, the right password exits 0, while a wrong one exits 1 and prints nothing
    // to output.
    for (const QString command : {"info", "dump"}) {
        const CliRun right = run({command, "--password", "opensesame", path("p.kxd")});
        EXPECT_EQ(right.exitCode, 0) << command.toStdString() << right.err.toStdString();
        const CliRun wrong = run({command, "--password", "wrong", path("p.kxd")});
        EXPECT_EQ(wrong.exitCode, 1) << command.toStdString();
        EXPECT_TRUE(wrong.out.isEmpty());
    }
    const QJsonObject info =
        QJsonDocument::fromJson(run({"info", "--password", "opensesame", path("p.kxd")}).out).object();
    EXPECT_EQ(info.value("entries").toInteger(-1), 0);
    EXPECT_TRUE(info.value("protected").toBool());
    EXPECT_EQ(QJsonDocument::fromJson(run({"dump", "--password", "opensesame", path("p.kxd")}).out).array().size(), 0);
    EXPECT_EQ(run({"convert", "--password", "opensesame", path("p.kxd"), path("copy.kxd")}).exitCode, 0);
    // A copy of a book with no entries is one record long, the header alone.
    EXPECT_EQ(QFileInfo(path("copy.kxd")).size(), TPhoneBookEntry::RecordSize);
    // Every job that opens the book tells a refusal from an empty book.
    const QStringList jobs[] = {{"find", "x"}, {"duplicates"}, {"export", "--format", "csv"}};
    for (const QStringList &job : jobs) {
        QStringList right = job;
        if (job.front() == "export")
            right << "--password" << "opensesame" << path("p.kxd") << path("p.csv");
        else
            right << "--password" << "opensesame" << path("p.kxd");
        const CliRun r = run(right);
        EXPECT_EQ(r.exitCode, 0) << job.join(' ').toStdString() << r.err.toStdString();
        QStringList wrong = right;
        // Only the password changes, so the refusal cannot come from any other argument.
        wrong[wrong.indexOf("opensesame")] = "wrong";
        EXPECT_EQ(run(wrong).exitCode, 1) << job.join(' ').toStdString();
    }
}

TEST_F(CliTest, InfoReadsOnlyTheHeaderHoweverLargeTheBook)
{
    // Two million entries (about 20 GB) as a sparse file: more than this machine could load.
    writeBook(path("big.kxd"), {"First"}, "Opensesame");
    constexpr qint64 Entries = 2'000'000;
    QFile big(path("big.kxd"));
    // The resize creates a sparse file: one header record, two million records and 100 spare
    // bytes. Info must count 2,000,000 whole records without reading them.
    ASSERT_TRUE(big.resize((Entries + 1) * TPhoneBookEntry::RecordSize + 100)); // and a partial record
    const CliRun r = run({"info", "--password", "Opensesame", path("big.kxd")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject info = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(info.value("entries").toInteger(), Entries);
    EXPECT_EQ(info.value("version").toString(), "97270");
    EXPECT_TRUE(info.value("protected").toBool());
    // Even counting needs the password: without it, info on this protected book exits 1.
    EXPECT_EQ(run({"info", path("big.kxd")}).exitCode, 1);
}

TEST_F(CliTest, InfoOfEveryVersionCountsWholeRecordsAfterTheHeader)
{
    // A header record of each layout's size with its magic, then two records and a partial one.
    const struct
    {
        const char *magic;
        int recordSize;
        const char *version;
    } cases[] = {
        {"QuenzKX97221", 5934, "97221"},
        {"QuenzKX97200", 1750, "97200"},
        {"QuenzKX97113", 782, "97113"},
        {"QuenzKX97100", 767, "97100"},
    };
    for (const auto &c : cases) {
        // One header record, two whole records and 10 spare bytes: info must report 2 for every
        // layout size.
        QByteArray bytes(c.recordSize * 3 + 10, '\0');
        bytes[0] = 12;
        bytes.replace(1, 12, c.magic);
        writeBytes(path("old.kxd"), bytes);
        const CliRun r = run({"info", path("old.kxd")});
        ASSERT_EQ(r.exitCode, 0) << c.version;
        const QJsonObject info = QJsonDocument::fromJson(r.out).object();
        EXPECT_EQ(info.value("version").toString(), c.version);
        EXPECT_EQ(info.value("entries").toInteger(), 2) << c.version;
        EXPECT_FALSE(info.value("protected").toBool());
    }
}

TEST_F(CliTest, DumpOfABookCutShortPrintsItsWholeEntriesAndFails)
{
    writeBook(path("in.kxd"), {"A", "B"});
    QFile in(path("in.kxd"));
    ASSERT_TRUE(in.open(QIODevice::Append));
    in.write(QByteArray(500, 'x'));
    in.close();
    // In file order and sorted, the whole entries A and B still come out as a valid document, yet
    // the run exits 1 with the message.
    for (const QStringList &sort : {QStringList{}, QStringList{"--sort", "1"}}) {
        const CliRun r = run(QStringList{"dump"} << sort << path("in.kxd"));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(lastNames(r.out), QStringList({"A", "B"})); // a whole document all the same
        EXPECT_TRUE(r.err.contains("This file ends in the middle of an entry.")) << r.err.toStdString();
    }
}
