/*
 * The preview's scrolled content widget. layOut computes the page box from the scale with
 * PreviewZoom, places it in the viewport, grows the widget to hold it with a 15-pixel margin, and
 * shows and feeds the rulers. paintEvent draws the dark background, a white paper 3 pixels wider
 * than the box on every side, and then the template through PageCanvas, clipped and translated to
 * the box. The ruler flag starts from the template and is read only by layOut.
 */
#include "print/ui/PreviewSheet.h"

#include "print/CanvasMapping.h"
#include "print/PageCanvas.h"
#include "print/PreviewZoom.h"
#include "print/RulerMarks.h"
#include "print/ui/PreviewRuler.h"

#include <QPainter>

PreviewSheet::PreviewSheet(const PageTemplate &page, QWidget *parent)
    : QWidget(parent), m_page(page), m_rulers(page.previewRulers), m_horizontal(new PreviewRuler(Qt::Horizontal, this)),
      m_vertical(new PreviewRuler(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("PaintBox"));
    m_horizontal->hide();
    m_vertical->hide();
}

int PreviewSheet::rulerWidth() const
{
    return m_rulers ? PreviewZoom::RulerWidth : 0;
}

void PreviewSheet::layOut(double scale, QSize viewport)
{
    m_scale = scale;
    PreviewZoom::Page page{m_page.designPixelsPerInch, m_page.previewWidth, m_page.previewHeight, rulerWidth(),
                           m_page.landscape};
    const QSize box = PreviewZoom::pageBoxSize(scale, page);
    const QPoint at(PreviewZoom::pageBoxPosition(box.width(), viewport.width()),
                    PreviewZoom::pageBoxPosition(box.height(), viewport.height()));
    m_pageBox = QRect(at, box);
    // The widget is never smaller than the viewport; beyond that it grows so the box plus a
    // 15-pixel margin fits.
    resize(qMax(viewport.width(), at.x() + box.width() + 15), qMax(viewport.height(), at.y() + box.height() + 15));

    // In landscape the template's preview width and height swap roles: the horizontal ruler spans
    // previewHeight.
    const double across = m_page.landscape ? m_page.previewHeight : m_page.previewWidth;
    const double down = m_page.landscape ? m_page.previewWidth : m_page.previewHeight;
    m_horizontal->setVisible(m_rulers);
    m_vertical->setVisible(m_rulers);
    if (m_rulers) {
        m_horizontal->setMarks(RulerMarks::horizontal(m_page.designPixelsPerInch, across, scale));
        m_vertical->setMarks(RulerMarks::vertical(m_page.designPixelsPerInch, down, scale));
        // Both rulers start at the page box's top-left corner, so they lie over the page and
        // scroll with it.
        m_horizontal->move(at);
        m_vertical->move(at);
    }
    update();
}

void PreviewSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.fillRect(m_pageBox.adjusted(-3, -3, 3, 3), Qt::white);
    // Clipping and translating make the canvas draw in box coordinates and keep it inside the box.
    painter.setClipRect(m_pageBox);
    painter.translate(m_pageBox.topLeft());
    PageCanvas(CanvasMapping::forPreview(m_scale, rulerWidth()), m_scale).drawPage(painter, m_page);
}
