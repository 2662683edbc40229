#pragma once

#include <QRect>

// A device rectangle with inclusive-exclusive edges, as the mapping computes them.
struct DeviceRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const DeviceRect &) const = default;
};

// Design pixels to device units: scales, the offsets in force (print margins, ruler width,
// panel positions) and the template's scroll position.
struct CanvasMapping
{
    double scaleX = 1.0;
    double scaleY = 1.0;
    int intScaleX = 1;
    int intScaleY = 1;
    int offsetLeft = 0;
    int offsetTop = 0;
    int scrollLeft = 0;
    int scrollTop = 0;

    // For a printer or PDF device of the given resolution.
    static CanvasMapping forDevice(int dpiX, int dpiY, int designPixelsPerInch, int marginLeft, int marginTop);
    // For the preview at a scale (the zoom is 100 / scale per cent); whole scales are 1.
    static CanvasMapping forPreview(double previewScale, int rulerWidth);

    // (coordinate + scroll + offset) x scale, truncated toward zero, for each edge.
    DeviceRect map(const QRect &design) const;
};
