// Opens arbitrary bytes the way the program does: as a book file with its preference file
// beside it, through BookSession::open (version probe, reader, password question, .kxi,
// sort). Then checks what a user and telvane-cli would rely on: a sorted index over every
// entry, field lengths within their widths, the header summary agreeing with what was read,
// and the streamed dump equal to Qt's JSON document of the same entries.
//
// Input: byte 0 holds the answers (bit 0: accept the password; bits 1-5: the sort type to try
// after opening), byte 1 how many times the records are repeated (large books from small
// inputs), bytes 2-3 the length of the .kxi part that follows; the rest is the book.
#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "cli/EntryJson.h"
#include "cli/EntryJsonWriter.h"
#include "core/EntryFields.h"
#include "core/UserPrompts.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookSummary.h"
#include "storage/PasswordCheck.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype MaxBookBytes = 4 << 20;
constexpr int HeaderBytes = 4;

class Answers : public UserPrompts, public PasswordCheck
{
public:
    explicit Answers(bool accept) : m_accept(accept) {}
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &) override {}
    bool confirm(const QString &) override { return m_accept; }

private:
    bool m_accept;
};

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
}

QByteArray bookBytes(QByteArrayView data, int repeat)
{
    QByteArray book(data.data(), data.size());
    const qsizetype recordsFrom = std::min<qsizetype>(TPhoneBookEntry::RecordSize, book.size());
    const QByteArray records = book.mid(recordsFrom);
    for (int i = 0; i < repeat && !records.isEmpty() && book.size() + records.size() <= MaxBookBytes; ++i)
        book.append(records);
    return book;
}

void checkDump(const EntryList &book)
{
    QJsonArray expected;
    QBuffer streamed;
    streamed.open(QIODevice::WriteOnly);
    EntryJsonWriter writer(streamed);
    for (int i = 1; i <= book.indexSize(); ++i) {
        expected.append(entryToJson(*book.at(i)));
        check(writer.add(*book.at(i)));
    }
    check(writer.finish());
    check(streamed.data() == QJsonDocument(expected).toJson(QJsonDocument::Indented));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < HeaderBytes)
        return 0;
    static QTemporaryDir dir;
    const QString bookPath = dir.filePath(QStringLiteral("fuzz.kxd"));
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool accept = (data[0] & 1) != 0;
    const int sortType = 1 + (data[0] >> 1) % 19;
    const int repeat = data[1];
    const qsizetype kxiLength = std::min<qsizetype>(data[2] | (data[3] << 8), input.size() - HeaderBytes);
    writeFile(BookPreferencesFile::pathForBook(bookPath), input.sliced(HeaderBytes, kxiLength).toByteArray());
    writeFile(bookPath, bookBytes(input.sliced(HeaderBytes + kxiLength), repeat));

    ProgramSettings settings;
    Answers answers(accept);
    const ActivityLog noLog;
    BookSession session(settings, {answers, answers, noLog, [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); }});
    const BookSession::OpenResult opened = session.open(bookPath);

    QFile file(bookPath);
    check(file.open(QIODevice::ReadOnly));
    const BookSummary summary = BookSummary::of(file);
    EntryList &book = session.book();
    if (opened == BookSession::OpenResult::Replaced)
        return 0;
    check(summary.isProtected == session.protection().isProtected);
    if (summary.isProtected && !accept) {
        check(book.isEmpty());
        return 0;
    }
    if (summary.version.kind != BookVersion::Kind::Dos)
        check(summary.entryCount == book.count());
    if (opened == BookSession::OpenResult::Empty)
        return 0;

    session.sortBy(sortType);
    check(book.indexSize() == book.count());
    for (int i = 1; i <= book.indexSize(); ++i) {
        for (const EntryField &f : EntryFields::all())
            check(EntryFields::bytes(*book.at(i), f.id).size() <= f.width);
    }
    checkDump(book);
    return 0;
}
