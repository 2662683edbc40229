/*
 * Accepts an edit only when Ansi::canStore accepts the whole resulting text. Otherwise it emits
 * refused, which attachWithToolTip turns into a tool tip.
 */
#include "support/ui/StorableTextValidator.h"

#include "support/AnsiText.h"

#include <QLineEdit>
#include <QToolTip>

StorableTextValidator::StorableTextValidator(QObject *parent) : QValidator(parent) {}

QValidator::State StorableTextValidator::validate(QString &input, int &) const
{
    if (Ansi::canStore(input))
        return Acceptable;
    // validate is const, but emitting a signal is not, hence the cast.
    Q_EMIT const_cast<StorableTextValidator *>(this)->refused();
    return Invalid;
}

StorableTextValidator *StorableTextValidator::attach(QLineEdit *box)
{
    // Parented to the box, so it is deleted with it.
    auto *validator = new StorableTextValidator(box);
    box->setValidator(validator);
    return validator;
}

StorableTextValidator *StorableTextValidator::attachWithToolTip(QLineEdit *box)
{
    StorableTextValidator *validator = attach(box);
    connect(validator, &StorableTextValidator::refused, box,
            [box] { QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), RefusedHint, box); });
    return validator;
}
