#pragma once

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

// Types each character as a keyboard layout of that script would: QTest's key clicks only carry
// Latin-1 text.
inline void typeChars(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Puts the text on the clipboard and pastes it with the standard key.
inline void pasteText(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(widget, &press);
}
