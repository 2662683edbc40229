#pragma once

#include "support/DateFormat.h"

#include <QDate>
#include <QLineEdit>
#include <QPoint>

// A one-line box for a date typed in the user's short date format. Only digits and the date
// separator can be typed; leaving the box or pressing Enter checks the text and rewrites it in
// the format, or empties the box, says why and keeps the focus. A double click opens a calendar.
//
// Besides digits, Backspace and the separator, the keys a person needs to edit reach the box as
// well: arrows, Home/End, Delete (with Shift to select), copy, cut, paste (pasted text keeps only
// digits and the separator) and select all. Keys the box does not use, such as Escape or F-keys,
// go on to the window; other printable characters are dropped.
class TDateEditBox : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool ValidateInput READ validateInput WRITE setValidateInput)
    Q_PROPERTY(bool RequiredField READ requiredField WRITE setRequiredField)
    Q_PROPERTY(CalendarPlacement Placement READ placement WRITE setPlacement)
    Q_PROPERTY(int OffsetX READ offsetX WRITE setOffsetX)
    Q_PROPERTY(int OffsetY READ offsetY WRITE setOffsetY)

public:
    enum CalendarPlacement
    {
        cpAbove,
        cpBelow,
        cpLeft,
        cpRight,
        cpOnTop,
        cpOffsets,
        cpAuto
    };
    Q_ENUM(CalendarPlacement)

    explicit TDateEditBox(QWidget *parent = nullptr);

    bool validateInput() const { return m_validateInput; }
    void setValidateInput(bool on) { m_validateInput = on; }
    bool requiredField() const { return m_requiredField; }
    void setRequiredField(bool on) { m_requiredField = on; }
    CalendarPlacement placement() const { return m_placement; }
    void setPlacement(CalendarPlacement placement) { m_placement = placement; }
    int offsetX() const { return m_offsets.x(); }
    void setOffsetX(int x) { m_offsets.setX(x); }
    int offsetY() const { return m_offsets.y(); }
    void setOffsetY(int y) { m_offsets.setY(y); }

    // The short date format when the box was made; the box reads and writes dates in it.
    const DateFormat &dateFormat() const { return m_format; }
    // The date the last check read; null when the box was empty or did not read.
    QDate date() const { return m_date; }

    // Reads the text as a date and rewrites it in the format. On failure the box is emptied,
    // the error is shown and the focus comes back here. Returns whether the text passed.
    bool check();
    QString invalidDateMessage() const;

    // Shows the calendar on the box's date (today when it has none) and takes the chosen date.
    void openCalendar();

public Q_SLOTS:
    // Pastes the clipboard's digits and separators only, whichever way the paste is asked
    // for (keys, a pop-up menu's Paste by name). Stands in for QLineEdit::paste.
    void paste();

Q_SIGNALS:
    // The calendar set a new date.
    void dateChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool isTypedText(const QKeyEvent *event) const;
    bool isDateCharacter(QChar c) const;
    static bool isEditingKey(const QKeyEvent *event);

    DateFormat m_format;
    QDate m_date;
    QPoint m_offsets;
    CalendarPlacement m_placement = cpOnTop;
    bool m_validateInput = true;
    bool m_requiredField = false;
    bool m_checking = false;
};
