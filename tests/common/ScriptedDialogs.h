/*
 * Installs itself as the Dialogs instance for its lifetime, so code that shows dialogs reaches it
 * instead of real windows. Questions and file choosers record their text or title and pop the
 * front of their queue; take gives the fallback once a queue is empty, and an empty fonts queue
 * answers nullopt. Messages are only recorded, since they need no answer.
 */
#pragma once

#include "platform/ui/Dialogs.h"

#include <QStringList>

#include <deque>

// Answers message boxes and choosers from queues filled by the test, and records what was shown.
// An empty queue answers Cancel (questions) or an empty name (file choosers).
class ScriptedDialogs : public Dialogs
{
public:
    ScriptedDialogs() { Dialogs::setInstance(this); }
    // Clears the instance so that nothing reaches this object after it is destroyed.
    ~ScriptedDialogs() override { Dialogs::setInstance(nullptr); }

    std::deque<Answer> answers;
    std::deque<QString> fileNames;
    std::deque<std::optional<FontChoice>> fonts;

    QStringList messages;
    QStringList questions;
    QStringList fileTitles;

    void message(QWidget *, const QString &text, Kind, std::optional<QPoint>) override { messages << text; }
    Answer question(QWidget *, const QString &text, bool, std::optional<QPoint>) override
    {
        questions << text;
        return take(answers, Answer::Cancel);
    }
    QString openFileName(QWidget *, const FileRequest &request) override
    {
        fileTitles << request.title;
        return take(fileNames, QString());
    }
    QString saveFileName(QWidget *, const FileRequest &request) override
    {
        fileTitles << request.title;
        return take(fileNames, QString());
    }
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override
    {
        return take(fonts, std::optional<FontChoice>());
    }

private:
    template <typename T>
    static T take(std::deque<T> &queue, T otherwise)
    {
        if (queue.empty())
            return otherwise;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};
