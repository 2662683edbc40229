#pragma once

#include "core/UserPrompts.h"
#include "storage/PasswordCheck.h"

#include <QBuffer>
#include <QStringList>

// Answers the password check with a fixed reply and remembers what it was asked.
class FakePasswordCheck : public PasswordCheck
{
public:
    explicit FakePasswordCheck(bool answer = true) : m_answer(answer) {}
    bool confirm(const QString &expectedPassword) override
    {
        asked.append(expectedPassword);
        return m_answer;
    }
    QStringList asked;

private:
    bool m_answer;
};

// Records every message; questions are answered No.
class RecordingPrompts : public UserPrompts
{
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &message) override { messages.append(message); }
    QStringList messages;
};

// A device that hands out its data and then fails, as a disk that stops answering.
class FailingDevice : public QBuffer
{
public:
    FailingDevice(QByteArray data, qint64 failAfter) : m_data(std::move(data)), m_failAfter(failAfter)
    {
        setBuffer(&m_data);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (pos() >= m_failAfter) {
            setErrorString(QStringLiteral("device gone"));
            return -1;
        }
        return QBuffer::readData(data, std::min(maxSize, m_failAfter - pos()));
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (pos() + size > m_failAfter) {
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        return QBuffer::writeData(data, size);
    }

private:
    QByteArray m_data;
    qint64 m_failAfter;
};
