/*
 * Draws one inch ruler from precomputed marks. setMarks stores the marks, resizes the widget to
 * the ruler's band for its orientation and schedules a repaint. paintEvent fills the widget white
 * and draws each tick as a one-pixel line, with its label where it has one.
 */
#include "print/ui/PreviewRuler.h"

#include "print/FontFamilies.h"

#include <QPainter>
#include <cmath>

PreviewRuler::PreviewRuler(Qt::Orientation orientation, QWidget *parent) : QWidget(parent), m_orientation(orientation)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("HorzRuler") : QStringLiteral("VertRuler"));
    // paintEvent fills the whole rect, so Qt need not paint the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FontFamilies::install();
}

void PreviewRuler::setMarks(const RulerMarks::Ruler &marks)
{
    m_marks = marks;
    if (m_orientation == Qt::Horizontal)
        resize(marks.length, marks.thickness);
    else
        resize(marks.thickness, marks.length);
    update();
}

void PreviewRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont font(QStringLiteral("Arial"));
    // Points on the 96-pixel inch the preview's design pixels stand for.
    font.setPixelSize(qMax(1, static_cast<int>(std::lround(m_marks.fontPoints * 96.0 / 72.0))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const bool horizontal = m_orientation == Qt::Horizontal;
    for (const RulerMarks::Tick &tick : m_marks.ticks) {
        if (horizontal)
            painter.fillRect(tick.at, 0, 1, tick.length, Qt::black);
        else
            painter.fillRect(0, tick.at, tick.length, 1, Qt::black);
        if (!tick.label.isEmpty())
            painter.drawText(QRect(tick.labelAt, QSize(width() + height(), width() + height())),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, tick.label);
    }
}
