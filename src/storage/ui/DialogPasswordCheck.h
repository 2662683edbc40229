#pragma once

#include "storage/PasswordCheck.h"

#include <QPointer>
#include <QWidget>

// The password check of a book being opened, as a dialog centred over the main window.
class DialogPasswordCheck : public PasswordCheck
{
public:
    explicit DialogPasswordCheck(QWidget *mainWindow) : m_mainWindow(mainWindow) {}

    bool confirm(const QString &expectedPassword) override;

private:
    QPointer<QWidget> m_mainWindow;
};
