/*
 * A modal picker that holds the lines in a non-editable combo box. Go to accepts and Cancel
 * rejects, and the caller then reads chosenLine, the combo box's current text.
 */
#include "search/ui/TGotoDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TGotoDialog::TGotoDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGotoDialog"));
    setWindowTitle(QStringLiteral(" Go to..."));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Please choose entry to go to:"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    m_list = new QComboBox(this); // not editable: only its own lines
    m_list->setObjectName(QStringLiteral("cbxEntries"));
    m_list->setMinimumWidth(260);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    auto *go = new QPushButton(QStringLiteral("&Go to"), this);
    go->setObjectName(QStringLiteral("btnGoto"));
    go->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_list->setFocus();
}

// Clearing first drops the lines of any earlier call. A preselected index of -1 leaves no current
// line, so chosenLine returns an empty string.
void TGotoDialog::setLines(const QStringList &lines, int preselected)
{
    m_list->clear();
    m_list->addItems(lines);
    m_list->setCurrentIndex(preselected);
}

QString TGotoDialog::chosenLine() const
{
    return m_list->currentText();
}

// Sets the current line as a user's pick would, without accepting the dialog.
void TGotoDialog::chooseLine(int index)
{
    m_list->setCurrentIndex(index);
}
