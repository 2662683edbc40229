#pragma once

#include <QLabel>

// A one-line read-only text that never asks for more width than a few characters: a text
// longer than the room it is given is shown cut with an ellipsis (the whole text in its tool
// tip), so a long name cannot widen the page or the window. text() stays the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as it is painted at the label's present width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
