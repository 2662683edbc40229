#include "exchange/ui/TKXExportDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

void TKXExportDialog::setCancelEnabled(bool enabled)
{
    m_cancel->setEnabled(enabled);
}

void TKXExportDialog::exportPressed()
{
    if (m_job(*this))
        accept();
    setCancelEnabled(true);
}
