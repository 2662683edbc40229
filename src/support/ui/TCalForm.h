#pragma once

#include "support/ui/TDateEditBox.h"

#include <QDate>
#include <QDialog>
#include <QRect>
#include <optional>

class QCalendarWidget;
class QLabel;
class QToolButton;

// Where the calendar of a date box goes, in screen coordinates: placed by `placement` against
// the box, one pixel up and left for a framed box (except at explicit offsets), then held within
// the screen.
QPoint calendarPosition(const QRect &boxRect, const QSize &popupSize, TDateEditBox::CalendarPlacement placement,
                        const QPoint &offsets, const QRect &screenRect, bool framedBox = false);

// The small borderless month calendar of a date box. Tab and Shift+Tab move a month, the
// keypad's + and - a day; Enter or a double click on a day returns that date, Escape none; a
// double click on the month caption goes to today.
class TCalForm : public QDialog
{
    Q_OBJECT

public:
    // Shows the month of `date`, or of today when `date` is null.
    explicit TCalForm(QDate date, QWidget *parent = nullptr);

    QDate shownDate() const;
    void showDate(QDate date);
    QString monthCaption() const;

    // Runs the calendar modally; the chosen date, or nothing when it was closed with Escape.
    std::optional<QDate> choose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshCaption();
    QToolButton *makeButton(const QString &name, const QString &text, const QString &tip, int months);

    QCalendarWidget *m_grid = nullptr;
    QLabel *m_caption = nullptr;
};
