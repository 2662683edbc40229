/*
 * Draws a PageTemplate's controls onto a QPainter through a CanvasMapping. drawPage walks the
 * top-level controls in template order, and each control is drawn inside a saved painter state. A
 * panel adds its position to the mapping's offsets while its children draw, then removes it again,
 * so child bounds stay relative to their panel. Preview mode changes only the choice and size of
 * fonts and silences the progress callback. Insets and pen widths are multiples of the
 * whole-number scales.
 */
#include "print/PageCanvas.h"

#include "print/FontFamilies.h"
#include "print/VectorArt.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {

// Labels and edit boxes show at most this many characters, while memos and grid cells are not cut.
constexpr int MaxLineText = 255;

QRectF toRectF(const DeviceRect &r)
{
    return QRectF(r.left, r.top, r.width(), r.height());
}

Qt::Alignment horizontal(Qt::Alignment alignment)
{
    const Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    return h ? h : Qt::AlignLeft;
}

} // namespace

PageCanvas::PageCanvas(const CanvasMapping &mapping, double previewScale)
    : m_mapping(mapping), m_previewScale(previewScale)
{
    // Each canvas makes sure the font substitutions exist before any text is measured; install
    // does its work only once.
    FontFamilies::install();
}

QFont PageCanvas::deviceFont(const PageFont &font) const
{
    QFont f(previewing() ? QStringLiteral("Arial") : font.family);
    int pixels = 0;
    if (previewing()) {
        // In preview, design pixels become whole points at 96 dpi, are divided by the scale with
        // truncation, and then go back to pixels: height 11 gives 8 pt, which at scale 2 is 4 pt
        // and then 5 pixels.
        const int points = static_cast<int>(std::lround(font.height * 72.0 / 96.0));
        const int previewPoints = static_cast<int>(points / m_previewScale);
        pixels = static_cast<int>(std::lround(previewPoints * 96.0 / 72.0));
    } else {
        // On a device the size is design pixels times the vertical scale: height 11 at 600 dpi
        // gives 68.75, rounded to 69.
        pixels = static_cast<int>(std::lround(font.height * m_mapping.scaleY));
    }
    // The size is kept at 1 pixel or more, since small heights under a large preview scale round
    // to 0.
    f.setPixelSize(qMax(1, pixels));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

void PageCanvas::setTextFont(QPainter &painter, const PageFont &font)
{
    painter.setFont(deviceFont(font));
    painter.setPen(QPen(font.color.isValid() ? font.color : QColor(Qt::black)));
}

void PageCanvas::drawPage(QPainter &painter, const PageTemplate &page)
{
    drawChildren(painter, page, -1);
}

void PageCanvas::drawChildren(QPainter &painter, const PageTemplate &page, int parent)
{
    for (int i = 0; i < page.count(); ++i) {
        const PageControl &control = page.at(i);
        // Only children of the given parent are drawn, so a nested control is reached only through
        // its panel, and a panel that is not drawable hides all of its children.
        if (control.parent == parent && page.drawable(control))
            drawControl(painter, page, i);
    }
}

void PageCanvas::drawControl(QPainter &painter, const PageTemplate &page, int index)
{
    const PageControl &control = page.at(index);
    painter.save();
    painter.setPen(QPen(Qt::black, m_mapping.intScaleY, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setBackground(Qt::white);
    // The gauge fires before each control is drawn, panels included.
    if (!previewing() && m_controlDrawn)
        m_controlDrawn();
    switch (control.kind) {
    case ControlKind::Label:
        drawLabel(painter, control);
        break;
    case ControlKind::Memo:
        drawMemo(painter, control);
        break;
    case ControlKind::Edit:
        drawEdit(painter, control);
        break;
    case ControlKind::Shape:
        drawShape(painter, control);
        break;
    case ControlKind::Grid:
        drawGrid(painter, control);
        break;
    case ControlKind::Bevel:
        drawBevel(painter, control);
        break;
    case ControlKind::Image:
        VectorArt::draw(painter, control.picture, toRectF(m_mapping.map(control.bounds)));
        break;
    case ControlKind::Panel: {
        if (control.lowered)
            drawPanelFrame(painter, control);
        // The panel restores its state before the recursion, because each child saves and restores
        // its own. The offsets are added and then removed, so the siblings that follow the panel
        // map as before.
        painter.restore();
        m_mapping.offsetLeft += control.bounds.left();
        m_mapping.offsetTop += control.bounds.top();
        drawChildren(painter, page, index);
        m_mapping.offsetLeft -= control.bounds.left();
        m_mapping.offsetTop -= control.bounds.top();
        // This return skips the restore below, which would pop a state that was never saved.
        return;
    }
    }
    painter.restore();
}

void PageCanvas::drawLabel(QPainter &painter, const PageControl &control)
{
    setTextFont(painter, control.font);
    DeviceRect r = m_mapping.map(control.bounds);
    // The box grows to the right by three whole-scale units, 18 device pixels at 600 dpi and 3 in
    // preview, before word wrapping is applied.
    r.right += 3 * m_mapping.intScaleX;
    painter.drawText(toRectF(r),
                     int(horizontal(control.alignment) | Qt::AlignTop) | Qt::TextWordWrap | Qt::TextExpandTabs,
                     control.text.left(MaxLineText));
}

void PageCanvas::drawMemo(QPainter &painter, const PageControl &control)
{
    DeviceRect r = m_mapping.map(control.bounds);
    if (control.border) {
        painter.drawRect(toRectF(r));
        r.left += 2 * m_mapping.intScaleX;
        r.right -= 2 * m_mapping.intScaleX;
        r.top += 3 * m_mapping.intScaleY;
    }
    setTextFont(painter, control.font);
    // The box is extended by one line height of the device font, so a last line that starts inside
    // the bounds is drawn in full rather than clipped.
    r.bottom += QFontMetrics(painter.font(), painter.device()).height();
    int flags = int(horizontal(control.alignment) | Qt::AlignTop) | Qt::TextExpandTabs;
    if (control.wordWrap)
        flags |= Qt::TextWordWrap;
    QString text = control.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    painter.drawText(toRectF(r), flags, text);
}

void PageCanvas::drawEdit(QPainter &painter, const PageControl &control)
{
    DeviceRect r = m_mapping.map(control.bounds);
    if (control.border)
        painter.drawRect(toRectF(r));
    r.left += 2 * m_mapping.intScaleX;
    setTextFont(painter, control.font);
    painter.drawText(toRectF(r), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, control.text.left(MaxLineText));
}

void PageCanvas::drawShape(QPainter &painter, const PageControl &control)
{
    painter.setPen(
        QPen(Qt::black, control.penWidth * m_mapping.intScaleY, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (control.brush.isValid())
        painter.setBrush(control.brush);
    QRectF r = toRectF(m_mapping.map(control.bounds));
    const bool square = control.shape == ShapeKind::Square || control.shape == ShapeKind::RoundSquare ||
                        control.shape == ShapeKind::Circle;
    if (square) {
        // Square kinds use the largest square centred in the bounds: bounds of 100x60 give a 60x60
        // square that starts 20 in from the left.
        const double side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (control.shape) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        painter.drawRect(r);
        break;
    case ShapeKind::RoundRect:
    case ShapeKind::RoundSquare: {
        const double radius = qMin(r.width(), r.height()) / 4.0;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case ShapeKind::Ellipse:
    case ShapeKind::Circle:
        painter.drawEllipse(r);
        break;
    }
}

void PageCanvas::drawGrid(QPainter &painter, const PageControl &control)
{
    // Each cell box spans its width plus one line, and x and y advance by that same amount, so
    // neighbouring boxes meet without a gap.
    const int line = control.gridLineWidth;
    painter.setPen(QPen(Qt::black, line * m_mapping.intScaleY));
    const QFont font = deviceFont(control.font);
    int x = 0;
    for (int column = 0; column < control.columns; ++column) {
        // value() gives 0 for a column without a width, and such a column is skipped in every row.
        const int width = control.columnWidths.value(column);
        int y = 0;
        for (int row = 0; row < control.rows; ++row) {
            // A cell that starts outside the grid is scrolled out of sight.
            if (x < control.bounds.width() && y < control.bounds.height() && width > 0) {
                // With widths 64 and 64 and a line of 1, the third column starts at x = 130 within
                // the grid.
                const QRect cell(control.bounds.left() + x, control.bounds.top() + y, width + line,
                                 control.rowHeight + line);
                DeviceRect r = m_mapping.map(cell);
                if (line > 0) {
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(toRectF(r));
                }
                const QString &text = control.cells[row][column];
                if (!text.isEmpty()) {
                    r.left += 2 * m_mapping.intScaleX;
                    // The text font and pen are set inside save and restore, so the line pen is
                    // still in place for the next cell's border.
                    painter.save();
                    painter.setFont(font);
                    painter.setPen(control.font.color.isValid() ? control.font.color : QColor(Qt::black));
                    painter.drawText(toRectF(r), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
                    painter.restore();
                }
            }
            y += control.rowHeight + line;
        }
        x += width + line;
    }
}

void PageCanvas::drawBevel(QPainter &painter, const PageControl &control)
{
    const DeviceRect r = m_mapping.map(control.bounds);
    switch (control.bevel) {
    case BevelKind::Box:
    case BevelKind::Frame:
        painter.drawRect(toRectF(r));
        break;
    case BevelKind::TopLine:
        painter.drawLine(QPointF(r.left, r.top), QPointF(r.right, r.top));
        break;
    case BevelKind::BottomLine:
        painter.drawLine(QPointF(r.left, r.bottom), QPointF(r.right, r.bottom));
        break;
    case BevelKind::LeftLine:
        painter.drawLine(QPointF(r.left, r.top), QPointF(r.left, r.bottom));
        break;
    case BevelKind::RightLine:
        painter.drawLine(QPointF(r.right, r.top), QPointF(r.right, r.bottom));
        break;
    case BevelKind::Spacer:
        break;
    }
}

void PageCanvas::drawPanelFrame(QPainter &painter, const PageControl &control)
{
    const DeviceRect r = m_mapping.map(control.bounds);
    painter.setPen(QPen(Qt::black, m_mapping.intScaleY));
    // For the lowered look, a thin black line runs along the left and top, then a line twice as
    // thick in the panel colour, or light grey when none is set, runs along the right and bottom.
    painter.drawLine(QPointF(r.left, r.bottom), QPointF(r.left, r.top));
    painter.drawLine(QPointF(r.left, r.top), QPointF(r.right, r.top));
    painter.setPen(QPen(control.color.isValid() ? control.color : QColor(Qt::lightGray), 2 * m_mapping.intScaleY));
    painter.drawLine(QPointF(r.right, r.top), QPointF(r.right, r.bottom));
    painter.drawLine(QPointF(r.right, r.bottom), QPointF(r.left, r.bottom));
}
