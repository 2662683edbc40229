#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

// Answers each modal dialog as it comes up, by its object name. A dialog nobody expected is
// closed after a second and recorded, so that a wrong turn fails the test instead of hanging it.
class ModalScript
{
public:
    void then(const QString &dialog, std::function<void(QWidget *)> step) { m_steps.push_back({dialog, step}); }
    void start()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (m_steps.empty() || modal->objectName() != m_steps.front().first) {
                if (++m_waited >= 50) {
                    m_waited = 0;
                    unexpected << modal->objectName();
                    if (auto *dialog = qobject_cast<QDialog *>(modal))
                        dialog->reject();
                    else
                        modal->close();
                }
                return;
            }
            m_waited = 0;
            auto step = m_steps.front().second;
            m_steps.pop_front();
            step(modal);
        });
        m_timer.start();
    }
    bool done() const { return m_steps.empty(); }

    QStringList unexpected;

private:
    std::deque<std::pair<QString, std::function<void(QWidget *)>>> m_steps;
    QTimer m_timer;
    int m_waited = 0;
};
