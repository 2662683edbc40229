#pragma once

#include "print/RulerMarks.h"

#include <QWidget>

// One inch ruler of the preview, along the top or the left of the page box. It lies on the
// page, so it scrolls with it; the sheet hands it new marks at every zoom.
class PreviewRuler : public QWidget
{
    Q_OBJECT
public:
    PreviewRuler(Qt::Orientation orientation, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }
    // Takes the marks and sizes itself to the ruler's band.
    void setMarks(const RulerMarks::Ruler &marks);
    const RulerMarks::Ruler &marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    RulerMarks::Ruler m_marks;
};
