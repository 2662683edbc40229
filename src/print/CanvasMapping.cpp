/*
 * Maps design-pixel rectangles to device coordinates. A device mapping scales by the device DPI
 * over the design DPI and is offset by the print margin. A preview mapping scales by the inverse
 * of the preview scale and is offset by the ruler width.
 */
#include "print/CanvasMapping.h"

namespace {

int truncated(double value)
{
    return static_cast<int>(value); // toward zero
}

} // namespace

CanvasMapping CanvasMapping::forDevice(int dpiX, int dpiY, int designPixelsPerInch, int marginLeft, int marginTop)
{
    CanvasMapping m;
    m.scaleX = static_cast<double>(dpiX) / designPixelsPerInch;
    m.scaleY = static_cast<double>(dpiY) / designPixelsPerInch;
    // These whole-number scales size pen widths and text insets: 600 dpi over 96 design pixels
    // gives 6.25, truncated to 6.
    m.intScaleX = truncated(m.scaleX);
    m.intScaleY = truncated(m.scaleY);
    m.offsetLeft = marginLeft;
    m.offsetTop = marginTop;
    return m;
}

CanvasMapping CanvasMapping::forPreview(double previewScale, int rulerWidth)
{
    CanvasMapping m;
    m.scaleX = m.scaleY = 1.0 / previewScale;
    m.intScaleX = m.intScaleY = 1;
    m.offsetLeft = m.offsetTop = rulerWidth;
    return m;
}

DeviceRect CanvasMapping::map(const QRect &design) const
{
    // The far edges are left + width rather than QRect::right(), which is one less, so the device
    // edges are exclusive; the scroll and the offset shift both edges alike.
    const int right = design.left() + design.width();
    const int bottom = design.top() + design.height();
    return {truncated((design.left() + scrollLeft + offsetLeft) * scaleX),
            truncated((design.top() + scrollTop + offsetTop) * scaleY),
            truncated((right + scrollLeft + offsetLeft) * scaleX),
            truncated((bottom + scrollTop + offsetTop) * scaleY)};
}
