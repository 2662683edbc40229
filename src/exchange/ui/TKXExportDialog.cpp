/*
 * Builds an export dialog from an ExportForm: a wrapped label per text, an optional check box, an
 * optional group of radio choices, then Export and Cancel. Export passes the dialog itself to the
 * job. The job reads isChecked() and choice() and may turn Cancel off while it writes. The dialog
 * closes only when the job returns true.
 */
#include "exchange/ui/TKXExportDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TKXExportDialog::TKXExportDialog(const ExportForm &form, Job job, QWidget *parent)
    : QDialog(parent), m_job(std::move(job))
{
    setObjectName(QString::fromLatin1(form.objectName));
    setWindowTitle(QString::fromLatin1(form.caption));
    auto *layout = new QVBoxLayout(this);
    for (const QString &text : form.texts) {
        auto *label = new QLabel(text, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (form.checkBox) {
        m_check = new QCheckBox(QString::fromLatin1(form.checkBox), this);
        m_check->setObjectName(QStringLiteral("cbIncludeHeaders"));
        layout->addWidget(m_check);
    }
    if (!form.choices.empty()) {
        auto *group = new QGroupBox(QString::fromLatin1(form.choicesTitle), this);
        auto *column = new QVBoxLayout(group);
        m_choices = new QButtonGroup(this);
        for (const ExportChoice &choice : form.choices) {
            auto *button = new QRadioButton(QString::fromLatin1(choice.caption), group);
            button->setObjectName(QString::fromLatin1(choice.objectName));
            // Each button's id is the number of buttons already added, so ids run 0, 1, 2 in form
            // order and equal the index choice() returns.
            m_choices->addButton(button, m_choices->buttons().size());
            column->addWidget(button);
        }
        // The first choice starts checked, so a form with choices always opens with one picked.
        m_choices->button(0)->setChecked(true);
        layout->addWidget(group);
    }
    m_export = new QPushButton(QStringLiteral("Export"), this);
    m_export->setObjectName(QStringLiteral("btnExport"));
    m_export->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_export, &QPushButton::clicked, this, &TKXExportDialog::exportPressed);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(m_cancel);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

bool TKXExportDialog::isChecked() const
{
    return m_check && m_check->isChecked();
}

int TKXExportDialog::choice() const
{
    // max(0, …) turns checkedId()'s -1, reported when no button is checked, into the first choice.
    return m_choices ? std::max(0, m_choices->checkedId()) : 0;
}

void TKXExportDialog::setCancelEnabled(bool enabled)
{
    m_cancel->setEnabled(enabled);
}

void TKXExportDialog::exportPressed()
{
    if (m_job(*this))
        accept();
    // Cancel comes back on after every run of the job, so an export that fails leaves the dialog
    // open and usable.
    setCancelEnabled(true);
}
