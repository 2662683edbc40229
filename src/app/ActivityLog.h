#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// One of the two optional logs (general log, call log): each add() appends one line
//   <date> <HH:mm:ss> , user <name> <message>CR LF
// where <date> is in the user's short date format and the time is on the 24-hour clock.
// An empty file name switches the log off. Writing never fails visibly: the command that
// logs goes on whatever happens to the file.
class ActivityLog
{
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString TimePattern = QStringLiteral("HH:mm:ss");

    // Without a clock the local time is used.
    explicit ActivityLog(QString fileName = {}, QString userName = {}, Clock clock = {});

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &userName) { m_userName = userName; }

    // Appends the line, creating the file when missing. Returns whether a line was written;
    // only tests look at it.
    bool add(const QString &message) const;

    // The line for a message at a given time, without the line end.
    QString line(const QString &message, const QDateTime &when) const;

private:
    QString m_fileName;
    QString m_userName;
    Clock m_clock;
};
