/*
 * Shows a print-out's progress in a dialog with a label, a 0 to 100 progress bar and a Cancel
 * button. The printing code sets the label and percentage, calls refresh so the window can paint
 * and take clicks, and polls cancelRequested between pages.
 */
#include "print/ui/TPrintGauge.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual close buttons,
// which leaves Cancel as the way to stop.
TPrintGauge::TPrintGauge(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TPrintGauge"));
    setWindowTitle(QStringLiteral(" Printing..."));
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblPage"));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel only raises a flag for the printing code to read; disabling the button shows that the
    // press was taken while the current page finishes.
    connect(cancel, &QPushButton::clicked, this, [this, cancel] {
        m_cancelRequested = true;
        cancel->setEnabled(false);
    });
    layout->addWidget(m_label);
    layout->addWidget(m_progress);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    setMinimumWidth(280);
}

void TPrintGauge::setLabel(const QString &text)
{
    m_label->setText(text);
}

void TPrintGauge::setProgress(int percent)
{
    // Values out of range are clamped: 130 shows as 100 and -5 as 0.
    m_progress->setValue(qBound(0, percent, 100));
}

void TPrintGauge::refresh()
{
    raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}
