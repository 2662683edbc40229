/*
 * Declares the desktop implementation of Dialogs that Dialogs::instance falls back to when no test
 * object is installed.
 */
#pragma once

#include "platform/ui/Dialogs.h"

// The real boxes and choosers of the desktop.
class QtDialogs : public Dialogs
{
public:
    // Shows a scrolling box instead of a plain one when the text is too tall for the screen.
    void message(QWidget *parent, const QString &text, Kind kind, std::optional<QPoint> topLeft) override;
    Answer question(QWidget *parent, const QString &text, bool withCancel, std::optional<QPoint> topLeft) override;
    QString openFileName(QWidget *parent, const FileRequest &request) override;
    QString saveFileName(QWidget *parent, const FileRequest &request) override;
    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override;
};
