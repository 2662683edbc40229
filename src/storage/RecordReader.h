#pragma once

#include <QByteArray>
#include <QIODevice>

// Hands out the fixed-size records of a file one by one, reading them from the device in
// large blocks. A partial record at the end of the file is not handed out.
class RecordReader
{
public:
    static constexpr qint64 BlockBytes = 1 << 20;

    RecordReader(QIODevice &device, int recordSize);

    // The next whole record, or an empty view at the end (or after a read error).
    QByteArrayView next();
    // The device reported an error (not the plain end of the data).
    bool failed() const { return m_failed; }
    // The data ended inside a record: the file was cut short.
    bool endedInsideARecord() const { return m_atEnd && m_filled > m_pos; }
    QString errorString() const { return m_device.errorString(); }

private:
    bool refill();

    QIODevice &m_device;
    int m_recordSize;
    QByteArray m_block;
    qsizetype m_filled = 0;
    qsizetype m_pos = 0;
    bool m_atEnd = false;
    bool m_failed = false;
};
