// Writes a large phone book for the benchmarks: make_big_book OUT.kxd COUNT [PASSWORD]
// The entries vary in length and content (accents, quotes, control characters, long
// comments) so that readers and writers see every kind of text.
#include "core/EntryFields.h"
#include "storage/BookWriter.h"
#include "storage/Protection.h"
#include "support/AnsiText.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Name tables with accents, an apostrophe, quotes and a backslash; entry i takes kLast[i % 14]
// plus i, e.g. i = 15 gives Bélanger15.
const char *const kLast[] = {"Abernathy", "Bélanger", "Castillo", "Dalgaard",  "Émond",  "Fontaine", "O'Connell",
                             "Ibarra",    "Jansen",   "Kowalski", "Lindqvist", "Müller", "Nakamura", "Øster"};
const char *const kFirst[] = {"Clara", "Étienne", "Marisol", "Björn", "Zoë", "Kenji", "\"Sam\"", "Ana\\Luz"};
const char *const kTown[] = {"Springfield", "Montréal", "San Diego", "Århus", "Köln", "Zürich"};

// Stores the bytes Ansi::fromQString gives for the text, rather than setting the text directly.
void set(TPhoneBookEntry &e, FieldId id, const QString &text)
{
    EntryFields::setBytes(e, id, Ansi::fromQString(text));
}

// Every field follows from i alone, so the same COUNT always writes the same entries.
TPhoneBookEntry entry(qint64 i)
{
    TPhoneBookEntry e = TPhoneBookEntry::blank();
    set(e, FieldId::LastName, QString::fromUtf8(kLast[i % std::size(kLast)]) + QString::number(i));
    set(e, FieldId::FirstName, QString::fromUtf8(kFirst[i % std::size(kFirst)]));
    set(e, FieldId::Town, QString::fromUtf8(kTown[i % std::size(kTown)]));
    set(e, FieldId::Street1, QStringLiteral("%1 Willow Lane").arg(i % 977));
    set(e, FieldId::Phone1, QStringLiteral("217-555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
    set(e, FieldId::EMail, QStringLiteral("person%1@example.com").arg(i));
    set(e, FieldId::Birthday, QStringLiteral("%1/%2/19%3").arg(i % 12 + 1).arg(i % 28 + 1).arg(i % 90 + 10));
    set(e, FieldId::CieName, QStringLiteral("Company\t%1").arg(i % 53));
    // Comments from empty to the whole 2048 characters, with line breaks.
    const int commentLength = static_cast<int>((i * 37) % 2049);
    // Length (i * 37) % 2049, e.g. i = 56 gives 2072 % 2049 = 23; a line break replaces every 61st
    // character from position 60 on.
    QString comment(commentLength, QLatin1Char('c'));
    for (int at = 60; at < commentLength; at += 61)
        comment[at] = QLatin1Char('\n');
    set(e, FieldId::Comment, comment);
    e.Sex = static_cast<std::uint8_t>(1 + i % 3);
    // Flag f is bit f of i, e.g. i = 5 sets flags 0 and 2.
    for (int f = 0; f < TPhoneBookEntry::UserFlagCount; ++f)
        e.setFlag(f, (i >> f) & 1);
    return e;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const qint64 count = args.size() >= 3 ? args[2].toLongLong(&ok) : 0;
    // A missing, unreadable or negative COUNT exits with 2; zero is accepted and writes only the
    // header.
    if (args.size() < 3 || args.size() > 4 || !ok || count < 0) {
        QTextStream(stderr) << "usage: make_big_book OUT.kxd COUNT [PASSWORD]\n";
        return 2;
    }
    Protection protection;
    // The optional fourth argument becomes the book's password.
    if (args.size() == 4)
        protection.set(args[3]);
    // QSaveFile writes to a temporary file and replaces OUT only at commit, so a failed run leaves
    // an existing file as it was.
    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << file.errorString() << '\n';
        return 1;
    }
    BookRecordWriter writer(file);
    // The header goes first, carrying the protection and the stored date format, before any entry
    // record.
    writer.writeHeader(protection, DateFormat::fromStoredText(u"/MM/DD/YYYY"));
    for (qint64 i = 0; i < count; ++i)
        writer.write(entry(i));
    // The writer's finish must succeed before the file is committed; either failure exits with 1.
    if (!writer.finish().ok || !file.commit()) {
        QTextStream(stderr) << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
