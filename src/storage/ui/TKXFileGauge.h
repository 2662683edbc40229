#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;

// The small progress window of a load or save, centred over the main window and titled like
// it. It is shown and repainted only while the main window is on screen and not minimised.
class TKXFileGauge : public QDialog
{
    Q_OBJECT

public:
    // `operation` is "Loading" or "Saving"; `fileName` is shown as given (without directory).
    TKXFileGauge(QWidget *mainWindow, const QString &operation, const QString &fileName);

    // Moves the bar (0 to 100) and paints at once: the load or save keeps the event loop busy.
    void setProgress(int percent);
    int progress() const;

    QString operationText() const;
    QString fileNameText() const;

private:
    bool mainWindowShown() const;
    void placeOverMainWindow();
    void showNow();

    QPointer<QWidget> m_mainWindow;
    QLabel *m_operation = nullptr;
    QLabel *m_fileName = nullptr;
    QProgressBar *m_bar = nullptr;
};
