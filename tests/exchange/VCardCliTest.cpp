/*
 * Runs the command-line tool to read vCard files into a book and write the book out again,
 * checking exit codes, the summary on standard error and the bytes of the result. Each run gets a
 * fresh copy of the system environment, with configuration pointed at the test's temporary folder
 * and the date format fixed. Input cards come from a data folder fixed at build time.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only the exit code and standard error are kept; no test here reads standard output.
struct CliRun
{
    int exitCode = -1;
    QString err;
};

class VCardCliTest : public ::testing::Test
{
protected:
    // The environment is rebuilt for every run from the current system environment plus the two
    // fixed variables.
    CliRun run(const QStringList &args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TELVANE_CONFIG_DIR"_s, m_dir.path());
        env.insert(u"TELVANE_DATE_FORMAT"_s, u"/MM/DD/YYYY"_s);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TELVANE_CLI), args);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QString data(const char *name) { return QStringLiteral(TELVANE_VCARD_DATA "/") + QLatin1StringView(name); }

    QTemporaryDir m_dir;
};

// A file of our own read into a book and written again gives the same bytes, but for what a
// saved book does to birthdays when it is read: each is kept in the user's plain form, and one
// that is no date gets the repair line in front of the comment.
TEST_F(VCardCliTest, ImportThenExportGivesTheFileBack)
{
    // Both versions use the same book.kxd and out.vcf paths, one version after the other.
    for (const char *version : {"3.0", "4.0"}) {
        const QString file = data(version == std::string_view("3.0") ? "book-3.0.vcf" : "book-4.0.vcf");
        const QString book = path(u"book.kxd"_s);
        const CliRun imported = run({u"import-vcard"_s, file, book});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        EXPECT_EQ(imported.err.trimmed(), u"Imported 3 entries; 0 fields had characters that were replaced."_s);
        const QString format = version == std::string_view("3.0") ? u"vcard3"_s : u"vcard4"_s;
        const CliRun exported = run({u"export"_s, u"--format"_s, format, book, path(u"out.vcf"_s)});
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
        // Two edits turn the source file into what the round trip writes. The extra birthday line
        // with 4/5/70 is removed. The line with "someday" gains a NOTE after it, holding the
        // repair text and an escaped line break.
        QByteArray expected = read(file);
        expected.replace("X-TELVANE-BIRTHDAY:4/5/70\r\n", "");
        expected.replace("X-TELVANE-BIRTHDAY:someday\r\n",
                         "X-TELVANE-BIRTHDAY:someday\r\nNOTE:[[ Birthday \"someday\" is not a valid date format ]]\\n\r\n");
        EXPECT_EQ(read(path(u"out.vcf"_s)).toStdString(), expected.toStdString()) << version;
    }
}

TEST_F(VCardCliTest, ImportReportsSkippedCardsAndPhotos)
{
    // phone-2.1.vcf yields two entries and one binary value. The summary on standard error reports
    // both counts.
    const CliRun r = run({u"import-vcard"_s, data("phone-2.1.vcf"), path(u"p.kxd"_s)});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(u"Imported 2 entries"_s)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"Photos and other binary values are not kept: 1 left out."_s)) << r.err.toStdString();

    QFile broken(path(u"broken.vcf"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nFN:B\n");
    broken.close();
    const CliRun cut = run({u"import-vcard"_s, broken.fileName(), path(u"b.kxd"_s)});
    EXPECT_EQ(cut.exitCode, 0);
    EXPECT_TRUE(cut.err.contains(u"The card at line 4 was skipped: it has no END:VCARD."_s)) << cut.err.toStdString();
}

TEST_F(VCardCliTest, Refusals)
{
    struct Case
    {
        QStringList args;
        int exitCode;
    };
    // none.vcf is never created, and text.vcf holds text but no card.
    const QString none = path(u"none.vcf"_s);
    QFile text(path(u"text.vcf"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no cards here\n");
    text.close();
    // A missing output argument and an unknown option are usage errors (2). A missing input and a
    // file with no cards fail with 1. The unknown vcard5 format gives 2 even though its book does
    // not exist either.
    const std::vector<Case> cases = {
        {{u"import-vcard"_s, none}, 2},
        {{u"import-vcard"_s, u"--x"_s, none, path(u"o.kxd"_s)}, 2},
        {{u"import-vcard"_s, none, path(u"o.kxd"_s)}, 1},
        {{u"import-vcard"_s, text.fileName(), path(u"o.kxd"_s)}, 1},
        {{u"export"_s, u"--format"_s, u"vcard5"_s, none, path(u"o.vcf"_s)}, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(c.args).exitCode, c.exitCode) << c.args.join(u' ').toStdString();
    // No refusal may leave o.kxd behind, including the one for the file without cards.
    EXPECT_FALSE(QFile::exists(path(u"o.kxd"_s)));
}

} // namespace
