#include "app/ActivityLog.h"

#include "support/DateFormat.h"
#include "support/RegularFile.h"

#include <QFile>
#include <utility>

namespace {

// A file name or entry text holding a line break must not forge a second log line.
QString singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

ActivityLog::ActivityLog(QString fileName, QString userName, Clock clock)
    : m_fileName(std::move(fileName)), m_userName(std::move(userName)), m_clock(std::move(clock))
{
}

QString ActivityLog::line(const QString &message, const QDateTime &when) const
{
    return DateText::format(when.date(), DateText::userFormat()) + QLatin1Char(' ') +
           when.time().toString(TimePattern) + QStringLiteral(" , user ") + singleLine(m_userName) + QLatin1Char(' ') +
           singleLine(message);
}

bool ActivityLog::add(const QString &message) const
{
    if (m_fileName.isEmpty())
        return false;
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    const QByteArray bytes = (line(message, now) + QStringLiteral("\r\n")).toUtf8();

    // Opening a FIFO or device for writing could block the program; only plain files are logs.
    QFile file;
    if (!RegularFile::openForAppending(file, m_fileName))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
