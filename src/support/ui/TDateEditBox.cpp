#include "support/ui/TDateEditBox.h"

#include "platform/ui/Dialogs.h"
#include "support/ui/TCalForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QValidator>

namespace {

// Refuses any edit that would bring in a character the box does not take (a drop, a paste
// through QLineEdit itself). Texts set by the program, such as a stored birthday of an old
// file, are shown as they are.
class DateCharacters : public QValidator
{
public:
    DateCharacters(QChar separator, QObject *parent) : QValidator(parent), m_separator(separator) {}

    State validate(QString &input, int &) const override
    {
        for (const QChar c : input) {
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != m_separator)
                return Invalid;
        }
        return Acceptable;
    }

private:
    QChar m_separator;
};

} // namespace

TDateEditBox::TDateEditBox(QWidget *parent) : QLineEdit(parent), m_format(DateText::userFormat())
{
    setValidator(new DateCharacters(m_format.separator, this));
}

QString TDateEditBox::invalidDateMessage() const
{
    return QStringLiteral("Invalid date. Enter date of format \"") + m_format.pattern +
           QStringLiteral("\" or empty cell") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Check the desktop's regional settings to change this format...");
}

bool TDateEditBox::check()
{
    const QString current = text();
    if (current.isEmpty() && !m_requiredField) {
        m_date = QDate();
        return true;
    }
    if (const std::optional<QDate> read = DateText::parse(current, m_format)) {
        m_date = *read;
        const QString rewritten = DateText::format(*read, m_format);
        if (rewritten != current)
            setText(rewritten);
        return true;
    }
    m_date = QDate();
    setText(QString());
    // The box refuses to be left: the message box takes the focus, so it is set back after.
    m_checking = true;
    Dialogs::instance().message(this, invalidDateMessage(), Dialogs::Kind::Error);
    m_checking = false;
    setFocus(Qt::OtherFocusReason);
    return false;
}

bool TDateEditBox::isTypedText(const QKeyEvent *event) const
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    if (typed.size() != 1)
        return false;
    return isDateCharacter(typed.at(0));
}

bool TDateEditBox::isDateCharacter(QChar c) const
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == m_format.separator;
}

bool TDateEditBox::isEditingKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
               event->matches(QKeySequence::SelectAll);
    }
}

void TDateEditBox::paste()
{
    if (isReadOnly())
        return;
    QString kept;
    for (const QChar c : QGuiApplication::clipboard()->text()) {
        if (isDateCharacter(c))
            kept += c;
    }
    if (!kept.isEmpty())
        insert(kept);
}

void TDateEditBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_validateInput && !check()) {
            event->accept();
            return;
        }
        selectAll();
        QLineEdit::keyPressEvent(event); // lets a dialog's default button see Enter too
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    if (isTypedText(event) || isEditingKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        event->accept(); // any other character is dropped
        return;
    }
    event->ignore(); // Escape, function keys, shortcuts: the window's business
}

void TDateEditBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only moving to another control counts as leaving; another window coming up (the error
    // box itself, the calendar, a menu) or the box being hidden does not.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !isVisible())
        return;
    if (m_validateInput && !m_checking)
        check();
}

void TDateEditBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    openCalendar();
}

void TDateEditBox::openCalendar()
{
    const std::optional<QDate> current = DateText::parse(text(), m_format);
    TCalForm calendar(current.value_or(QDate()), this);
    calendar.adjustSize();
    const QRect boxRect(mapToGlobal(QPoint(0, 0)), size());
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = shownOn ? shownOn->geometry() : QRect(boxRect.topLeft(), calendar.size());
    calendar.move(calendarPosition(boxRect, calendar.size(), m_placement, m_offsets, screenRect, hasFrame()));
    const std::optional<QDate> chosen = calendar.choose();
    if (chosen) {
        m_date = *chosen;
        setText(DateText::format(*chosen, m_format));
    }
    selectAll();
    if (chosen)
        Q_EMIT dateChanged();
}
