// 100,000 contacts from a comma-delimited file: our import (scan, Finish) and export, against
// abook doing the same with the same file, in one run. abook refuses to convert csv to csv
// directly and its all-fields writer crashes, so it takes the same road as we do: the file into
// its own address book format, then that to csv. Prints both times and the ratios per contact
// and per byte of the data each program keeps for the contacts.

#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "core/UserPrompts.h"
#include "exchange/CsvImport.h"
#include "exchange/CsvScan.h"
#include "exchange/ExportJob.h"
#include "prefs/ProgramSettings.h"
#include "storage/PasswordCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int ContactCount = 100000;
constexpr int Rounds = 3;

class NoQuestions : public UserPrompts, public PasswordCheck
{
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &) override {}
    bool confirm(const QString &) override { return true; }
};

// Columns as other programs' contact exports write them: name first, e-mail, phone, notes.
QByteArray contactsCsv()
{
    QByteArray csv = "Name,E-mail Address,Home Phone,Notes,Nickname,Given Name,Family Name,Home City,Company\r\n";
    for (int i = 0; i < ContactCount; ++i) {
        const QByteArray n = QByteArray::number(i);
        csv += "\"Person" + n + " Lastname" + n + "\",person" + n + "@example.org,+1 555 01" +
               QByteArray::number(i % 100) + ",\"Met in town " + QByteArray::number(i % 31) +
               ", likes \"\"tea\"\"\",p" + n + ",Person" + n + ",Lastname" + n + ",Town " + QByteArray::number(i % 31) +
               ",Company " + QByteArray::number(i % 500) + "\r\n";
    }
    return csv;
}

double ourSeconds(const QString &in, const QString &out)
{
    ProgramSettings settings;
    NoQuestions questions;
    const ActivityLog log;
    BookSession session(settings, {questions, questions, log});
    QElapsedTimer timer;
    timer.start();
    const CsvScan::FileResult scanned = CsvScan::scanFile(in, QLatin1Char(','));
    if (!scanned.ok)
        std::abort();
    CsvImport::finish(session, scanned.table, CsvImport::mappingFromHeadings(scanned.table), true);
    ExportRequest request;
    request.format = ExportFormat::Csv;
    request.target = out;
    if (!ExportJob::run(session.book(), request).ok)
        std::abort();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (session.book().count() != ContactCount)
        std::abort();
    return seconds;
}

void abookConvert(const QString &in, const char *from, const QString &out, const char *to)
{
    QFile::remove(out); // abook does not write over a file
    const int code = QProcess::execute(
        QStringLiteral("abook"), {QStringLiteral("--convert"), QStringLiteral("--informat"), QString::fromLatin1(from),
                                  QStringLiteral("--infile"), in, QStringLiteral("--outformat"),
                                  QString::fromLatin1(to), QStringLiteral("--outfile"), out});
    if (code != 0) {
        QTextStream(stderr) << "abook failed (" << code << ")\n";
        std::exit(1);
    }
}

double abookSeconds(const QString &in, const QString &data, const QString &out)
{
    QElapsedTimer timer;
    timer.start();
    abookConvert(in, "csv", data, "abook");
    abookConvert(data, "abook", out, "csv");
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("contacts.csv"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(contactsCsv()) < 0)
        return 1;
    file.close();

    const QString abookData = dir.filePath(QStringLiteral("abook.data"));
    double ours = 1e9;
    double theirs = 1e9;
    for (int round = 0; round < Rounds; ++round) { // best of three, alternating
        ours = std::min(ours, ourSeconds(in, dir.filePath(QStringLiteral("ours.csv"))));
        theirs = std::min(theirs, abookSeconds(in, abookData, dir.filePath(QStringLiteral("abook.csv"))));
    }
    // What each keeps per contact: our fixed records, abook's own address book file.
    const double ourBytes = double(ContactCount) * TPhoneBookEntry::RecordSize;
    const double theirBytes = double(QFileInfo(abookData).size());

    std::printf("contacts                 %d (%lld bytes of CSV)\n", ContactCount,
                static_cast<long long>(QFileInfo(in).size()));
    std::printf("telvane import+export    %.3f s  (%.1f us/contact, %.2f ns per kept byte of %.0f)\n", ours,
                ours / ContactCount * 1e6, ours / ourBytes * 1e9, ourBytes);
    std::printf("abook csv->abook->csv    %.3f s  (%.1f us/contact, %.2f ns per kept byte of %.0f)\n", theirs,
                theirs / ContactCount * 1e6, theirs / theirBytes * 1e9, theirBytes);
    std::printf("ratio per contact        %.2f (telvane / abook; goal <= 5)\n", ours / theirs);
    std::printf("ratio per byte           %.3f (telvane / abook; goal < 1)\n",
                (ours / ourBytes) / (theirs / theirBytes));
    return 0;
}
