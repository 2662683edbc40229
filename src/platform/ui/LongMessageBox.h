#pragma once

#include <QDialog>

class QScrollArea;

// A message too long for the screen (a birthday list of hundreds of names): the text scrolls
// in a box that fits the screen, the OK button always in sight.
class LongMessageBox : public QDialog
{
    Q_OBJECT
public:
    LongMessageBox(const QString &title, const QString &text, bool error, QWidget *parent = nullptr);

    // Whether a plain message box would show `text` taller than this share of the screen.
    static bool isTooTall(const QString &text, const QFont &font, const QRect &screen);

    QScrollArea *scrollArea() const { return m_scroll; }

private:
    QScrollArea *m_scroll = nullptr;
};
