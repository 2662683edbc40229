#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace WidgetTest {

// Sends one key press (and its release) as the keyboard would; returns whether the widget kept it.
inline bool pressKey(QWidget *widget, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
    return press.isAccepted();
}

inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        pressKey(widget, c.toUpper().unicode(), QString(c));
}

// Shows a window and makes it the active one, so that focus changes happen as on a desktop.
inline void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// Runs `step` on the modal dialog of type T once it is up (a modal loop is about to start).
// A dialog that is not the modal one fails the test through `seen` staying false and is closed
// so that the test does not hang.
template <typename T> void whenModal(const std::function<void(T *)> &step, bool *seen)
{
    QTimer::singleShot(0, [step, seen] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            *seen = true;
            step(dialog);
            return;
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<T *>(widget); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
}

} // namespace WidgetTest
