#pragma once

#include "print/PageTemplate.h"

#include <QWidget>

class PreviewRuler;

// The preview's viewport content: the background, the white paper and the page box in which
// the canvas draws the template at the preview scale, with the inch rulers when they are on.
class PreviewSheet : public QWidget
{
    Q_OBJECT
public:
    PreviewSheet(const PageTemplate &page, QWidget *parent = nullptr);

    // Takes effect at the next layOut.
    void setRulers(bool on) { m_rulers = on; }
    bool rulers() const { return m_rulers; }
    // The band the rulers take along the page, in design pixels (0 without rulers).
    int rulerWidth() const;

    // Sizes the page box for the scale and places it in a viewport of the given size.
    void layOut(double scale, QSize viewport);
    QRect pageBox() const { return m_pageBox; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PageTemplate &m_page;
    double m_scale = 1.0;
    bool m_rulers = false;
    QRect m_pageBox;
    PreviewRuler *m_horizontal;
    PreviewRuler *m_vertical;
};
