#pragma once

#include <QPoint>
#include <QString>
#include <vector>

// The preview's inch rulers as data, in page-box pixels at a preview scale: the band each
// ruler fills, its ticks and the inch numbers. The first tick stands where the page's
// design origin is drawn, one ruler width in from the page box's edge.
namespace RulerMarks {

struct Tick
{
    int at = 0;     // along the ruler, from the page box's edge
    int length = 0; // across the ruler, from its outer edge
    QString label;  // the inch number, or empty
    QPoint labelAt; // top-left of the number, in the ruler band's coordinates
};

struct Ruler
{
    int length = 0;    // along the page box
    int thickness = 0; // the ruler width at the scale
    int fontPoints = 0;
    std::vector<Tick> ticks;
};

// `pageInches` is the paper side the ruler runs along, as shown (landscape exchanges them).
Ruler horizontal(int designPixelsPerInch, double pageInches, double scale);
Ruler vertical(int designPixelsPerInch, double pageInches, double scale);

} // namespace RulerMarks
