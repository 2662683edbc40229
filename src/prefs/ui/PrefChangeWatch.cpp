/*
 * Connects each input control under a root widget to one change callback, one control type at a
 * time, and skips any control that carries the no-apply property. markNoApply sets that property,
 * so it only has an effect when called before watch.
 */
#include "prefs/ui/PrefChangeWatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

// Dynamic property set by markNoApply; a control without it reads as false and is watched.
const char *const NoApplyProperty = "prefNoApply";

bool skipped(const QObject *control)
{
    return control->property(NoApplyProperty).toBool();
}

} // namespace

namespace PrefChangeWatch {

void watch(QWidget *root, QObject *context, const std::function<void()> &onChange)
{
    for (QLineEdit *box : root->findChildren<QLineEdit *>()) {
        // Combo boxes own a line edit only when editable; their list signal is watched instead.
        if (!skipped(box) && !qobject_cast<QComboBox *>(box->parentWidget()))
            QObject::connect(box, &QLineEdit::textChanged, context, onChange);
    }
    for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>()) {
        if (!skipped(memo))
            QObject::connect(memo, &QPlainTextEdit::textChanged, context, onChange);
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        // Only checkable buttons have a state to change, so push buttons such as Browse and Clear
        // stay unconnected.
        if (button->isCheckable() && !skipped(button))
            QObject::connect(button, &QAbstractButton::toggled, context, onChange);
    }
    for (QComboBox *list : root->findChildren<QComboBox *>()) {
        if (!skipped(list))
            QObject::connect(list, &QComboBox::currentIndexChanged, context, onChange);
    }
}

void markNoApply(QWidget *control)
{
    control->setProperty(NoApplyProperty, true);
}

} // namespace PrefChangeWatch
