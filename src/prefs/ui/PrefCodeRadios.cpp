/*
 * Keeps radio buttons in a button group keyed by code. setCode checks the button for a code, else
 * the fallback, else clears them all, and code reads the checked button's id back.
 */
#include "prefs/ui/PrefCodeRadios.h"

#include <QRadioButton>

void PrefCodeRadios::add(QRadioButton *button, int code)
{
    addButton(button, code);
}

void PrefCodeRadios::setFallback(QRadioButton *button, int code)
{
    add(button, code);
    m_fallback = button;
}

void PrefCodeRadios::setCode(int code)
{
    QAbstractButton *target = button(code);
    if (!target)
        target = m_fallback;
    if (target) {
        target->setChecked(true);
        return;
    }
    // An exclusive group never lets the last checked button go by itself.
    setExclusive(false);
    for (QAbstractButton *b : buttons())
        b->setChecked(false);
    setExclusive(true);
}

int PrefCodeRadios::code(int none) const
{
    const int id = checkedId();
    // checkedId gives -1 when no button is checked.
    return id == -1 ? none : id;
}
