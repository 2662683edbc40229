#include "print/ui/PreviewSheet.h"

#include "print/CanvasMapping.h"
#include "print/PageCanvas.h"
#include "print/PreviewZoom.h"

#include <QPainter>

PreviewSheet::PreviewSheet(const PageTemplate &page, QWidget *parent) : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("PaintBox"));
}

void PreviewSheet::layOut(double scale, QSize viewport)
{
    m_scale = scale;
    PreviewZoom::Page page{m_page.designPixelsPerInch, m_page.previewWidth, m_page.previewHeight, 0, m_page.landscape};
    const QSize box = PreviewZoom::pageBoxSize(scale, page);
    const QPoint at(PreviewZoom::pageBoxPosition(box.width(), viewport.width()),
                    PreviewZoom::pageBoxPosition(box.height(), viewport.height()));
    m_pageBox = QRect(at, box);
    resize(qMax(viewport.width(), at.x() + box.width() + 15), qMax(viewport.height(), at.y() + box.height() + 15));
    update();
}

void PreviewSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.fillRect(m_pageBox.adjusted(-3, -3, 3, 3), Qt::white);
    painter.setClipRect(m_pageBox);
    painter.translate(m_pageBox.topLeft());
    PageCanvas(CanvasMapping::forPreview(m_scale, 0), m_scale).drawPage(painter, m_page);
}
