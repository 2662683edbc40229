#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The progress window of a print-out: "Page x of y" and the share of the page drawn. Its
// Cancel button stops the print-out between pages.
class TPrintGauge : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintGauge(QWidget *parent = nullptr);

    void setLabel(const QString &text);
    void setProgress(int percent);
    bool cancelRequested() const { return m_cancelRequested; }
    // Lets the window paint and the Cancel button be pressed.
    void refresh();

private:
    QLabel *m_label;
    QProgressBar *m_progress;
    bool m_cancelRequested = false;
};
