#pragma once

#include <QString>
#include <array>

class QLabel;
class QStatusBar;

// The six panels of the main window's status bar: modified state, entry position, the hint of
// the command under the mouse, and the Insert, Num Lock and Caps Lock indicators.
class StatusPanels
{
public:
    enum Panel
    {
        Modified = 0,
        Position = 1,
        Hint = 2,
        Insert = 3,
        NumLock = 4,
        CapsLock = 5
    };

    explicit StatusPanels(QStatusBar *bar);

    void setText(Panel panel, const QString &text);
    QString text(Panel panel) const;
    void clearAll();
    void setKeyStates(bool insert, bool numLock, bool capsLock);

private:
    std::array<QLabel *, 6> m_labels{};
};
