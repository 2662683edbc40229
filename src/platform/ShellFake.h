#pragma once

#include "platform/Shell.h"

#include <QList>

// Records every request and answers with the results given in advance, for tests.
class ShellFake : public Shell
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        bool operator==(const Start &) const = default;
    };

    QStringList opened;
    QList<Start> started;
    Result openResult;
    Result startResult;

    Result open(const QString &target) override
    {
        opened.append(target);
        return openResult;
    }
    Result startProgram(const QString &program, const QStringList &arguments) override
    {
        started.append({program, arguments});
        return startResult;
    }
};
