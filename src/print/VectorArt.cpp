/*
 * Draws the template pictures with QPainter paths and shapes, every coordinate a fraction of the
 * bounding rectangle so that each picture scales to any size. draw saves the painter before
 * drawing and restores it after, so the pens, brushes and antialiasing set here do not carry over
 * to the caller. An empty rectangle draws nothing.
 */
#include "print/VectorArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A pair of open scissors lying on their side, blades pointing right.
void drawScissors(QPainter &p, const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    // The pen is 1/18 of the width but at least 1 pixel.
    QPen pen(Qt::black, qMax(1.0, w / 18.0));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The finger rings are sized from the shorter side, so they stay round in a long rectangle.
    const double ring = qMin(w, h) * 0.28;
    p.drawEllipse(QRectF(r.left() + w * 0.02, r.top() + h * 0.05, ring, ring));
    p.drawEllipse(QRectF(r.left() + w * 0.02, r.bottom() - h * 0.05 - ring, ring, ring));
    const QPointF pivot(r.left() + w * 0.45, r.center().y());
    // Each blade runs from inside one ring to the far right edge, the upper one downward and the
    // lower one upward, so the two cross.
    p.drawLine(QPointF(r.left() + w * 0.02 + ring * 0.85, r.top() + h * 0.05 + ring * 0.85),
               QPointF(r.right(), r.bottom() - h * 0.3));
    p.drawLine(QPointF(r.left() + w * 0.02 + ring * 0.85, r.bottom() - h * 0.05 - ring * 0.85),
               QPointF(r.right(), r.top() + h * 0.3));
    // Only the pivot dot is filled.
    p.setBrush(Qt::black);
    p.drawEllipse(pivot, w / 20.0, w / 20.0);
}

// A punched slot for the binder rings.
void drawBinderHole(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Qt::black, qMax(1.0, r.width() / 4.0)));
    p.setBrush(Qt::NoBrush);
    const double radius = r.width() / 2.0;
    // Inset by a quarter of the width on each side, with corners of half the width, giving a slot
    // with rounded ends.
    p.drawRoundedRect(r.adjusted(radius / 2, 0, -radius / 2, 0), radius, radius);
}

// The cover: an open book with a telephone handset above it.
void drawCover(QPainter &p, const QRectF &r)
{
    const double w = r.width();
    const double h = r.height();
    // The line is 1% of the width but at least 1 pixel.
    const double line = qMax(1.0, w / 100.0);
    p.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // handset
    QPainterPath handset;
    // An outer arc from 22% to 78% of the width and an inner arc back from 66% to 34% make a
    // curved band, filled dark grey.
    handset.moveTo(r.left() + w * 0.22, r.top() + h * 0.30);
    handset.cubicTo(r.left() + w * 0.22, r.top() + h * 0.05, r.left() + w * 0.78, r.top() + h * 0.05,
                    r.left() + w * 0.78, r.top() + h * 0.30);
    handset.lineTo(r.left() + w * 0.66, r.top() + h * 0.34);
    handset.cubicTo(r.left() + w * 0.62, r.top() + h * 0.20, r.left() + w * 0.38, r.top() + h * 0.20,
                    r.left() + w * 0.34, r.top() + h * 0.34);
    handset.closeSubpath();
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPath(handset);

    // open book
    p.setBrush(Qt::white);
    // Both pages start and end on the same spine points, filled white over the pen outline.
    const QPointF spineTop(r.left() + w * 0.5, r.top() + h * 0.48);
    const QPointF spineBottom(r.left() + w * 0.5, r.top() + h * 0.95);
    QPainterPath left;
    left.moveTo(spineTop);
    left.cubicTo(r.left() + w * 0.35, r.top() + h * 0.40, r.left() + w * 0.18, r.top() + h * 0.42, r.left() + w * 0.05,
                 r.top() + h * 0.46);
    left.lineTo(r.left() + w * 0.05, r.top() + h * 0.90);
    left.cubicTo(r.left() + w * 0.18, r.top() + h * 0.86, r.left() + w * 0.35, r.top() + h * 0.86, spineBottom.x(),
                 spineBottom.y());
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(spineTop);
    right.cubicTo(r.left() + w * 0.65, r.top() + h * 0.40, r.left() + w * 0.82, r.top() + h * 0.42, r.left() + w * 0.95,
                  r.top() + h * 0.46);
    right.lineTo(r.left() + w * 0.95, r.top() + h * 0.90);
    right.cubicTo(r.left() + w * 0.82, r.top() + h * 0.86, r.left() + w * 0.65, r.top() + h * 0.86, spineBottom.x(),
                  spineBottom.y());
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);

    // writing lines on both pages
    p.setPen(QPen(Qt::gray, line));
    // Five lines per page, each a little higher at the spine end.
    for (int i = 0; i < 5; ++i) {
        const double y = r.top() + h * (0.56 + i * 0.065);
        p.drawLine(QPointF(r.left() + w * 0.11, y), QPointF(r.left() + w * 0.43, y - h * 0.02));
        p.drawLine(QPointF(r.left() + w * 0.57, y - h * 0.02), QPointF(r.left() + w * 0.89, y));
    }
}

} // namespace

namespace VectorArt {

void draw(QPainter &painter, Picture picture, const QRectF &bounds)
{
    // QRectF::isEmpty is true for a zero or negative width or height; the painter is then left
    // untouched.
    if (bounds.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::Scissors:
        drawScissors(painter, bounds);
        break;
    case Picture::BinderHole:
        drawBinderHole(painter, bounds);
        break;
    case Picture::Cover:
        drawCover(painter, bounds);
        break;
    // Nothing is drawn, but the painter is still saved and restored.
    case Picture::None:
        break;
    }
    painter.restore();
}

} // namespace VectorArt
