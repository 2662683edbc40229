#pragma once

#include "common/ScriptedDialogs.h"

#include <QObject>
#include <QVariant>
#include <stdexcept>
#include <vector>

// The control of a dialog by its object name; a missing one fails the test.
template <typename T> T *control(const QObject &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        throw std::runtime_error("no control named " + name.toStdString());
    return found;
}

// Scripted dialogs that also keep each file request, to check titles, filters and the rest.
class RecordingDialogs : public ScriptedDialogs
{
public:
    std::vector<FileRequest> openRequests;
    std::vector<FontChoice> fontRequests;

    QString openFileName(QWidget *parent, const FileRequest &request) override
    {
        openRequests.push_back(request);
        return ScriptedDialogs::openFileName(parent, request);
    }
    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override
    {
        fontRequests.push_back(initial);
        return ScriptedDialogs::chooseFont(parent, initial);
    }
};
