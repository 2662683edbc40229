#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <functional>

// Runs `step` on the modal dialog named `name` once its loop runs; any other dialog is closed.
inline void whenModal(const QString &name, std::function<void(QDialog *)> step, bool *seen)
{
    QTimer::singleShot(0, [name, step, seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == name) {
            *seen = true;
            step(dialog);
            return;
        }
        if (dialog)
            dialog->reject();
    });
}
