#pragma once

#include "core/UserPrompts.h"

class QWidget;

// The engine's questions and messages as boxes placed over the main window.
class DialogPrompts : public UserPrompts
{
public:
    explicit DialogPrompts(QWidget *window) : m_window(window) {}

    Answer askYesNo(const QString &question) override;
    Answer askYesNoCancel(const QString &question) override;
    void inform(const QString &message) override;

private:
    QWidget *m_window;
};
