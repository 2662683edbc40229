/*
 * Provides a frameless month-calendar pop-up, and calendarPosition, which places such a pop-up
 * next to a date box and keeps it on screen. TCalForm wraps a QCalendarWidget with its own
 * navigation bar hidden. Caption buttons, keys caught by eventFilter and a double-click on the
 * caption all move the date through showDate, which selects it, turns the page and refreshes the
 * caption. choose runs the dialog modally and returns the selected date only when the dialog is
 * accepted.
 */
#include "support/ui/TCalForm.h"

#include "support/DateFormat.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

QPoint calendarPosition(const QRect &boxRect, const QSize &popupSize, TDateEditBox::CalendarPlacement placement,
                        const QPoint &offsets, const QRect &screenRect, bool framedBox)
{
    const int w = popupSize.width();
    const int h = popupSize.height();
    const int boxLeft = boxRect.left();
    const int boxTop = boxRect.top();
    QPoint at;
    switch (placement) {
    case TDateEditBox::cpAbove:
        at = QPoint(boxLeft, boxTop - h);
        break;
    case TDateEditBox::cpBelow:
    // cpAuto is placed like cpBelow.
    case TDateEditBox::cpAuto:
        at = QPoint(boxLeft, boxTop + boxRect.height());
        break;
    case TDateEditBox::cpLeft:
        at = QPoint(boxLeft - w, boxTop);
        break;
    case TDateEditBox::cpRight:
        at = QPoint(boxLeft + boxRect.width(), boxTop);
        break;
    case TDateEditBox::cpOnTop:
        // Centred over the box: a 100-wide box and a 180-wide pop-up put the pop-up's left edge 40
        // left of the box.
        at = QPoint(boxLeft + (boxRect.width() - w) / 2, boxTop + (boxRect.height() - h) / 2);
        break;
    case TDateEditBox::cpOffsets:
        at = boxRect.topLeft() + offsets;
        break;
    }
    if (framedBox && placement != TDateEditBox::cpOffsets)
        at -= QPoint(1, 1);

    if (at.x() < screenRect.left())
        at.setX(screenRect.left());
    if (at.y() < screenRect.top())
        at.setY(screenRect.top());
    const int screenRight = screenRect.left() + screenRect.width();
    const int screenBottom = screenRect.top() + screenRect.height();
    // Right and bottom are checked after left and top, so a pop-up larger than the screen ends at
    // the right or bottom edge. With a screen from 0 to 1920, x 1850 and width 200, x becomes
    // 1720.
    if (at.x() + w > screenRight)
        at.setX(screenRight - w);
    if (at.y() + h > screenBottom)
        at.setY(screenBottom - h);
    return at;
}

TCalForm::TCalForm(QDate date, QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TCalForm"));
    setMinimumSize(165, 124);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblMonth"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setToolTip(tr("Double click for today"));
    m_caption->installEventFilter(this);

    m_grid = new QCalendarWidget(this);
    m_grid->setObjectName(QStringLiteral("calMonth"));
    m_grid->setNavigationBarVisible(false);
    m_grid->setFirstDayOfWeek(Qt::Sunday);
    m_grid->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_grid->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_grid->setGridVisible(false);

    auto *captionLine = new QHBoxLayout;
    captionLine->setSpacing(0);
    captionLine->addWidget(
        makeButton(QStringLiteral("btnPrevYear"), QStringLiteral("\u00ab"), tr("Previous year"), -12));
    captionLine->addWidget(
        makeButton(QStringLiteral("btnPrevMonth"), QStringLiteral("\u2039"), tr("Previous month"), -1));
    captionLine->addWidget(m_caption, 1);
    captionLine->addWidget(makeButton(QStringLiteral("btnNextMonth"), QStringLiteral("\u203a"), tr("Next month"), 1));
    captionLine->addWidget(makeButton(QStringLiteral("btnNextYear"), QStringLiteral("\u00bb"), tr("Next year"), 12));

    // Without a window border, a thin line keeps the pop-up apart from the window beneath.
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addLayout(captionLine);
    layout->addWidget(m_grid, 1);

    // Keys are taken before the grid moves the focus (Tab) or ignores them (keypad signs).
    m_grid->installEventFilter(this);
    // The grid's inner widgets get the filter too, so keys are seen whichever of them has focus.
    for (QWidget *child : m_grid->findChildren<QWidget *>())
        child->installEventFilter(this);

    connect(m_grid, &QCalendarWidget::selectionChanged, this, &TCalForm::refreshCaption);
    connect(m_grid, &QCalendarWidget::currentPageChanged, this, &TCalForm::refreshCaption);
    // activated comes from a double-click or Enter in the grid; the day is selected first so that
    // choose returns it.
    connect(m_grid, &QCalendarWidget::activated, this, [this](QDate day) {
        showDate(day);
        accept();
    });

    // An invalid date opens the calendar on today.
    showDate(date.isValid() ? date : QDate::currentDate());
    m_grid->setFocus();
}

QToolButton *TCalForm::makeButton(const QString &name, const QString &text, const QString &tip, int months)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // NoFocus keeps the focus in the grid, so keys keep passing through eventFilter.
    button->setFocusPolicy(Qt::NoFocus);
    // The delta is applied to the selected date, and QDate::addMonths clamps the day: 31 January
    // plus 1 gives the last day of February.
    connect(button, &QToolButton::clicked, this, [this, months] { showDate(shownDate().addMonths(months)); });
    return button;
}

QDate TCalForm::shownDate() const
{
    return m_grid->selectedDate();
}

void TCalForm::showDate(QDate date)
{
    // An invalid date is ignored, leaving the selection as it was.
    if (!date.isValid())
        return;
    m_grid->setSelectedDate(date);
    // The page is set to the date's month as well, so the selected day is in view.
    m_grid->setCurrentPage(date.year(), date.month());
    refreshCaption();
}

QString TCalForm::monthCaption() const
{
    return m_caption->text();
}

void TCalForm::refreshCaption()
{
    // The caption follows the selected date rather than the page shown.
    m_caption->setText(DateText::format(shownDate(), u"mmmm yyyy"));
}

std::optional<QDate> TCalForm::choose()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Escape, closing the dialog or any other reject gives nullopt.
    return shownDate();
}

bool TCalForm::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on the caption jumps to today and goes no further.
    if (watched == m_caption && event->type() == QEvent::MouseButtonDblClick) {
        showDate(QDate::currentDate());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Plus and minus count only from the keypad; the main-keyboard keys fall through to normal
    // handling.
    const bool keypad = key->modifiers() & Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Tab:
        // Tab and Backtab are taken here, so they page through months instead of moving focus.
        showDate(shownDate().addMonths(1));
        return true;
    case Qt::Key_Backtab:
        showDate(shownDate().addMonths(-1));
        return true;
    case Qt::Key_Plus:
        if (!keypad)
            break;
        showDate(shownDate().addDays(1));
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            break;
        showDate(shownDate().addDays(-1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter accept the date already selected.
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
