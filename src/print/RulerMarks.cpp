/*
 * Computes the preview rulers' ticks and inch numbers. Lengths are worked out in design pixels and
 * divided by the scale, truncating toward zero as pageBoxSize does. The horizontal ruler has a
 * tick every 1/12 inch and the vertical one every 1/6 inch, and both start one ruler width in.
 */
#include "print/RulerMarks.h"

#include "print/PreviewZoom.h"

namespace {

constexpr int FontPoints = 10;

int truncated(double value)
{
    return static_cast<int>(value); // toward zero
}

// The frame shared by both rulers: band size, font, and the design positions of the ticks.
RulerMarks::Ruler frame(int dpi, double pageInches, double scale)
{
    RulerMarks::Ruler ruler;
    // For example, at scale 2 the band is 16 pixels thick and the font is 5 points.
    ruler.thickness = truncated(PreviewZoom::RulerWidth / scale);
    ruler.length = truncated(dpi * pageInches / scale) + ruler.thickness;
    // At least 1 point: scale 6 gives 10/6, which truncates to 1.
    ruler.fontPoints = qMax(1, truncated(FontPoints / scale));
    return ruler;
}

} // namespace

namespace RulerMarks {

Ruler horizontal(int designPixelsPerInch, double pageInches, double scale)
{
    Ruler ruler = frame(designPixelsPerInch, pageInches, scale);
    const double s = 1.0 / scale;
    // For example, 8 pixels at 96 dpi.
    const double spacing = designPixelsPerInch / 12.0;
    const double page = designPixelsPerInch * pageInches;
    const int unit = truncated(6 * s);
    // Includes a tick at the paper's end when it falls on the spacing: 8 in at 96 dpi gives ticks
    // 0 to 96, 97 in all.
    for (int i = 0; i * spacing <= page; ++i) {
        Tick tick;
        const double design = PreviewZoom::RulerWidth + i * spacing;
        tick.at = truncated(design * s);
        // In units of 6 pixels at scale 1: an inch tick is 4 units (24), a half inch 3, a quarter
        // 2, and the rest 1.
        tick.length = unit * (i % 12 == 0 ? 4 : i % 6 == 0 ? 3 : i % 3 == 0 ? 2 : 1);
        // An inch number too near the end would stand outside the paper.
        if (i > 0 && i % 12 == 0 && page - i * spacing >= spacing / 2) {
            tick.label = QString::number(i / 12);
            tick.labelAt = QPoint(tick.at + truncated(3 * s), truncated(9 * s));
        }
        ruler.ticks.push_back(tick);
    }
    return ruler;
}

Ruler vertical(int designPixelsPerInch, double pageInches, double scale)
{
    Ruler ruler = frame(designPixelsPerInch, pageInches, scale);
    const double s = 1.0 / scale;
    // For example, 16 pixels at 96 dpi; an inch tick is 4 units, a half inch 3, and the rest 2.
    const double spacing = designPixelsPerInch / 6.0;
    const double page = designPixelsPerInch * pageInches;
    const int unit = truncated(6 * s);
    for (int i = 0; i * spacing <= page; ++i) {
        Tick tick;
        const double design = PreviewZoom::RulerWidth + i * spacing;
        tick.at = truncated(design * s);
        tick.length = unit * (i % 6 == 0 ? 4 : i % 3 == 0 ? 3 : 2);
        // Unlike the horizontal ruler, every inch is numbered, the last one included, and the
        // number stands 16 pixels above its tick at scale 1.
        if (i > 0 && i % 6 == 0) {
            tick.label = QString::number(i / 6);
            tick.labelAt = QPoint(truncated(12 * s), tick.at - truncated(16 * s));
        }
        ruler.ticks.push_back(tick);
    }
    return ruler;
}

} // namespace RulerMarks
