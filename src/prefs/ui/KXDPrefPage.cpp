/*
 * Shared helpers for the preference pages: a named line edit with a length limit, and a titled
 * group box.
 */
#include "prefs/ui/KXDPrefPage.h"

#include <QGroupBox>
#include <QLineEdit>

QLineEdit *KXDPrefPage::makeEdit(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

// The group has no parent until a layout takes it. The tooltip is set only when a hint is given.
QGroupBox *KXDPrefPage::makeGroup(const QString &title, const QString &hint)
{
    auto *group = new QGroupBox(title);
    if (!hint.isEmpty())
        group->setToolTip(hint);
    return group;
}
