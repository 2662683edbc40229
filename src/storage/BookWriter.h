#pragma once

#include "support/DateFormat.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

class EntryList;
struct Protection;
struct TPhoneBookEntry;

struct BookWriteResult
{
    bool ok = true;
    QString errorText; // the device's error when not ok
};

// Writes a book record by record, the header first, gathering about 1 MB per write so that
// a book can be written while it is still being read.
class BookRecordWriter
{
public:
    explicit BookRecordWriter(QIODevice &device);

    bool writeHeader(const Protection &protection, const DateFormat &writerFormat);
    // Writes the entry; an entry built in place at slot() is not copied again.
    bool write(const TPhoneBookEntry &entry);
    TPhoneBookEntry *slot();
    // Writes what is still gathered; the result says whether every write succeeded.
    const BookWriteResult &finish();
    const BookWriteResult &result() const { return m_result; }

private:
    bool append(const char *bytes, qsizetype size);
    bool flush();

    QIODevice &m_device;
    QByteArray m_block; // filled up to m_used, with room for one more record
    qsizetype m_used = 0;
    BookWriteResult m_result;
};

// Writes the header and every entry of the chain, in chain order, as 9832-byte records.
BookWriteResult writeBook(QIODevice &device, const EntryList &list, const Protection &protection,
                          const DateFormat &writerFormat, const std::function<void(int percent)> &progress = {});
