#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// The preview's zoom arithmetic: the scale is the reciprocal of the zoom (scale 2 is 50 %).
namespace PreviewZoom {

constexpr double MinScale = 0.1;
constexpr double MaxScale = 6.0;
constexpr double Step = 0.5;
constexpr int RulerWidth = 32;
constexpr int ZoomTypeCount = 15;

// The zoom box's items, in order.
const QStringList &zoomItems();
// The scale a stored zoom type (0 to 14) starts the preview at; 13 and 14 mark the fit modes.
double scaleForZoomType(int zoomType);
// The zoom box entry a starting scale selects ("Fit page width" / "Fit whole page" below 0.49).
QString entryForScale(double scale);
bool isFitMarker(double scale);
// Scales at or below 0.1 become 0.1, at or above 6 become 6.
double clamp(double scale);
double zoomIn(double scale);
double zoomOut(double scale);
// What the zoom box shows after Zoom In or Out: the rounded zoom and "%".
QString percentText(double scale);

struct Page
{
    int designPixelsPerInch = 96;
    double widthInches = 8.0;
    double heightInches = 10.5;
    int rulerWidth = 0;
    bool landscape = false;
};

// The scale of a zoom box choice (compared in upper case); nullopt for an unknown text, which
// the box replaces by "100%" at scale 1. Fit modes need the viewport's size.
std::optional<double> scaleForChoice(const QString &text, const Page &page, QSize viewport);
// The page box's size in screen pixels at a scale.
QSize pageBoxSize(double scale, const Page &page);
// Where the page box stands along one axis: centred where it fits, else at 15.
int pageBoxPosition(int boxLength, int viewportLength);

} // namespace PreviewZoom
