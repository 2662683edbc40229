#pragma once

#include "print/PageTemplate.h"

#include <QWidget>

// The preview's viewport content: the background, the white paper and the page box in which
// the canvas draws the template at the preview scale.
class PreviewSheet : public QWidget
{
    Q_OBJECT
public:
    PreviewSheet(const PageTemplate &page, QWidget *parent = nullptr);

    // Sizes the page box for the scale and places it in a viewport of the given size.
    void layOut(double scale, QSize viewport);
    QRect pageBox() const { return m_pageBox; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const PageTemplate &m_page;
    double m_scale = 1.0;
    QRect m_pageBox;
};
