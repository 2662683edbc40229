#include "app/ui/DialogPrompts.h"

#include "platform/ui/Dialogs.h"

#include <QWidget>

namespace {

// Question boxes sit with their top-left corner a fixed distance up and left of the window's
// centre, as the program always placed them.
QPoint offsetFromCentre(QWidget *window, int dx, int dy)
{
    const QPoint centre = window->mapToGlobal(window->rect().center());
    return centre - QPoint(dx, dy);
}

UserPrompts::Answer toAnswer(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::Yes:
    case Dialogs::Answer::Ok:
        return UserPrompts::Answer::Yes;
    case Dialogs::Answer::No:
        return UserPrompts::Answer::No;
    default:
        return UserPrompts::Answer::Cancel;
    }
}

} // namespace

UserPrompts::Answer DialogPrompts::askYesNo(const QString &question)
{
    return toAnswer(Dialogs::instance().question(m_window, question, false, offsetFromCentre(m_window, 115, 60)));
}

UserPrompts::Answer DialogPrompts::askYesNoCancel(const QString &question)
{
    return toAnswer(Dialogs::instance().question(m_window, question, true, offsetFromCentre(m_window, 180, 85)));
}

void DialogPrompts::inform(const QString &message)
{
    Dialogs::instance().message(m_window, message);
}
