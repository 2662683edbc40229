/*
 * Answers dialogs at once without showing anything: messages are dropped, questions get No, file
 * requests get an empty name and the font chooser gets no choice, so a timed run never blocks.
 */
#pragma once

#include "platform/ui/Dialogs.h"

// No box may wait for a person during a measurement.
class SilentDialogs : public Dialogs
{
public:
    void message(QWidget *, const QString &, Kind, std::optional<QPoint>) override {}
    Answer question(QWidget *, const QString &, bool, std::optional<QPoint>) override { return Answer::No; }
    QString openFileName(QWidget *, const FileRequest &) override { return {}; }
    QString saveFileName(QWidget *, const FileRequest &) override { return {}; }
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override { return std::nullopt; }
};
