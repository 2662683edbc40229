/*
 * Builds the Ok, Apply and Cancel row of the preference dialogs, wiring Ok to the dialog's accept
 * and Cancel to its reject. Apply runs the given callback and then disables itself, so the owner
 * must enable it again through setApplyEnabled when something changes.
 */
#include "prefs/ui/PrefButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

PrefButtons::PrefButtons(QDialog *dialog, std::function<void()> apply) : QWidget(dialog)
{
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    m_apply = new QPushButton(QStringLiteral("Apply"), this);
    m_apply->setObjectName(QStringLiteral("btnApply"));
    // Only Ok answers Enter; Apply and Cancel do not become the default button when they take
    // focus.
    m_apply->setAutoDefault(false);
    m_apply->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAutoDefault(false);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(m_apply);
    row->addWidget(cancel);

    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, [this, apply = std::move(apply)] {
        apply();
        setApplyEnabled(false);
    });
}

bool PrefButtons::applyEnabled() const
{
    return m_apply->isEnabled();
}

void PrefButtons::setApplyEnabled(bool enabled)
{
    m_apply->setEnabled(enabled);
}
