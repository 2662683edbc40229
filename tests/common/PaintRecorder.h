#pragma once

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>

// Records what the status panel showed each time it was painted, and whether the hourglass was up.
class PaintRecorder : public QObject
{
public:
    QStringList seen;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QCursor *cursor = QApplication::overrideCursor();
            const bool busy = cursor && cursor->shape() == Qt::WaitCursor;
            seen << static_cast<QLabel *>(watched)->text() + (busy ? " (hourglass)" : "");
        }
        return false;
    }
};
