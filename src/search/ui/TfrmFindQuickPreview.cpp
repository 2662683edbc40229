/*
 * A tool window that lists the matched lines. The Goto button and a double-click both emit
 * gotoRequested with the selected line, but only when a line is current. Cancel only closes the
 * window, and the widget is kept for the next Find.
 */
#include "search/ui/TfrmFindQuickPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The Tool and stay-on-top flags keep the window above the main window without making it modal.
TfrmFindQuickPreview::TfrmFindQuickPreview(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmFindQuickPreview"));
    setWindowTitle(QStringLiteral("Find entries - Quick Preview"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("List of matching entries:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstMatches"));
    // Many thousands of lines must not cost a layout pass each.
    m_list->setUniformItemSizes(true);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    auto *gotoButton = new QPushButton(QStringLiteral("Goto"), this);
    gotoButton->setObjectName(QStringLiteral("btnGoto"));
    gotoButton->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch();
    buttons->addWidget(gotoButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(gotoButton, &QPushButton::clicked, this, &TfrmFindQuickPreview::requestGoto);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TfrmFindQuickPreview::requestGoto);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    resize(320, 360);
}

// Replaces every line and selects none; the caller chooses the row to select.
void TfrmFindQuickPreview::setLines(const QStringList &lines)
{
    m_list->clear();
    m_list->addItems(lines);
}

QStringList TfrmFindQuickPreview::lines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

QString TfrmFindQuickPreview::selectedLine() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // Returns an empty string when no line is current.
    return item ? item->text() : QString();
}

void TfrmFindQuickPreview::selectLine(int row)
{
    m_list->setCurrentRow(row);
}

void TfrmFindQuickPreview::requestGoto()
{
    // With no current item nothing is emitted, so Goto on an empty list does nothing.
    if (m_list->currentItem())
        Q_EMIT gotoRequested(selectedLine());
}
