/*
 * Converts between preview scales and what the zoom box shows. A scale is the reciprocal of the
 * zoom, so a smaller scale gives a larger page. Stored zoom types and typed choices turn into
 * scales through fixed tables, and the fit modes are computed from the page and the viewport.
 * entryForScale maps a scale back to a box entry by thresholds, and scales below 0.49 serve as
 * markers for the two fit modes. zoomIn and zoomOut step by 0.5 and clamp, and pageBoxSize with
 * pageBoxPosition lay the page box out on screen.
 */
#include "print/PreviewZoom.h"

#include <array>
#include <cmath>

namespace {

// A zoom text and its scale, which is 100 divided by the percentage, so "40%" gives 2.5.
struct Choice
{
    const char *text;
    double scale;
};

// Also holds 10% and 250% to 400%, which zoomItems does not list, so these can still be typed.
// Matching is exact on the upper-cased text, so "40 %" with a space is not found.
const std::array<Choice, 18> kChoices{{{"10%", 10.0},
                                       {"20%", 5.0},
                                       {"30%", 10.0 / 3.0},
                                       {"40%", 2.5},
                                       {"50%", 2.0},
                                       {"60%", 5.0 / 3.0},
                                       {"70%", 10.0 / 7.0},
                                       {"80%", 1.25},
                                       {"90%", 10.0 / 9.0},
                                       {"100%", 1.0},
                                       {"125%", 0.8},
                                       {"150%", 2.0 / 3.0},
                                       {"175%", 4.0 / 7.0},
                                       {"200%", 0.5},
                                       {"250%", 0.4},
                                       {"300%", 1.0 / 3.0},
                                       {"350%", 2.0 / 7.0},
                                       {"400%", 0.25}}};

// Scales below this are fit markers and fall past entryForScale's last step; 200% (0.5) stays
// above it.
constexpr double FitWidthMarkerLimit = 0.49;
// entryForScale chooses "Fit whole page" below this and "Fit page width" from here up to 0.49. For
// example, zoom type 13 gives 1/3, which gives "Fit page width", and type 14 gives 0.25, which
// gives "Fit whole page".
constexpr double FitWholeMarkerLimit = 0.32333333333333333;

} // namespace

namespace PreviewZoom {

// The position of an item is its zoom type: 15 items, matching ZoomTypeCount, with 13 and 14 the
// two fit modes.
const QStringList &zoomItems()
{
    static const QStringList items{"20%",           "30%",  "40%",  "50%",  "60%",  "70%",  "80%",
                                   "90%",           "100%", "125%", "150%", "175%", "200%", "Fit page width",
                                   "Fit whole page"};
    return items;
}

double scaleForZoomType(int zoomType)
{
    // Indexed by zoom type 0 to 13: type 0 ("20%") is 5.0, type 12 ("200%") is 0.5, and type 13 is
    // the fit-width marker 1/3.
    static const std::array<double, 14> scales{5.0,        10.0 / 3.0, 2.5,        2.0,      5.0 / 3.0,
                                               10.0 / 7.0, 1.25,       10.0 / 9.0, 1.0,      0.8,
                                               2.0 / 3.0,  4.0 / 7.0,  0.5,        1.0 / 3.0};
    if (zoomType >= 0 && zoomType < static_cast<int>(scales.size()))
        return scales[static_cast<size_t>(zoomType)];
    // Every other type, including 14 and negative values, gives 0.25.
    return 0.25;
}

bool isFitMarker(double scale)
{
    // True for the two marker scales 1/3 and 0.25 but not for 0.5.
    return scale < FitWidthMarkerLimit;
}

QString entryForScale(double scale)
{
    struct Step
    {
        double atLeast;
        const char *entry;
    };
    // Checked from the largest threshold down, and the first one the scale reaches wins. For
    // example, 6.0 gives "20%", 0.9 gives "125%", and 0.66 still gives "150%" because the 150% and
    // 175% thresholds lie a little below 2/3 and 4/7.
    static const std::array<Step, 13> steps{{{5.0, "20%"},
                                             {10.0 / 3.0, "30%"},
                                             {2.5, "40%"},
                                             {2.0, "50%"},
                                             {5.0 / 3.0, "60%"},
                                             {10.0 / 7.0, "70%"},
                                             {1.25, "80%"},
                                             {10.0 / 9.0, "90%"},
                                             {1.0, "100%"},
                                             {0.8, "125%"},
                                             {0.65666666666666667, "150%"},
                                             {0.56142857142857143, "175%"},
                                             {FitWidthMarkerLimit, "200%"}}};
    for (const Step &step : steps) {
        if (scale >= step.atLeast)
            return QString::fromLatin1(step.entry);
    }
    // Only scales below 0.49 get here.
    return scale < FitWholeMarkerLimit ? QStringLiteral("Fit whole page") : QStringLiteral("Fit page width");
}

double clamp(double scale)
{
    // Both bounds are inclusive.
    if (scale <= MinScale)
        return MinScale;
    if (scale >= MaxScale)
        return MaxScale;
    return scale;
}

double zoomIn(double scale)
{
    // Zooming in lowers the scale. For example, 1.0 becomes 0.5 (200%), and 0.5 becomes 0, which
    // is clamped to 0.1.
    return clamp(scale - Step);
}

double zoomOut(double scale)
{
    // For example, 5.8 plus 0.5 is clamped to 6.0.
    return clamp(scale + Step);
}

QString percentText(double scale)
{
    // For example, scale 0.1 gives "1000%", and scale 6 gives 16.67 rounded to "17%".
    return QString::number(std::lround(100.0 / scale)) + QLatin1Char('%');
}

std::optional<double> scaleForChoice(const QString &text, const Page &page, QSize viewport)
{
    // Upper-casing lets "fit page width" and "40%" match in any case.
    const QString upper = text.toUpper();
    for (const Choice &choice : kChoices) {
        if (upper == QLatin1String(choice.text))
            return choice.scale;
    }
    // A landscape page is as wide as the portrait page is high: fit the side that is shown.
    const double shownWidth = page.landscape ? page.heightInches : page.widthInches;
    const double shownHeight = page.landscape ? page.widthInches : page.heightInches;
    // The shown side in design pixels, plus the ruler and 80 pixels, over the viewport. For
    // example, at 96 dpi with 8 in, ruler 32 and width 800: (768 + 32 + 80) / 800 = 1.1. A zero
    // width skips this test.
    if (upper == QLatin1String("FIT PAGE WIDTH") && viewport.width() > 0)
        return (page.designPixelsPerInch * shownWidth + page.rulerWidth + 80) / viewport.width();
    // For example, 10.5 in at 96 dpi with ruler 32 and height 700: (1008 + 32 + 80) / 700 = 1.6.
    if (upper == QLatin1String("FIT WHOLE PAGE") && viewport.height() > 0)
        return (page.designPixelsPerInch * shownHeight + page.rulerWidth + 80) / viewport.height();
    // Reached for unknown text, and for a fit mode when the viewport side is zero or negative.
    return std::nullopt;
}

QSize pageBoxSize(double scale, const Page &page)
{
    // Each part is truncated on its own. At scale 2 with 96 dpi, 8 by 10.5 in and ruler 32, this
    // gives ruler 16 and a box of 400 by 520, or 520 by 400 in landscape.
    const int ruler = static_cast<int>(page.rulerWidth / scale);
    const int width = static_cast<int>(page.designPixelsPerInch * page.widthInches / scale) + ruler;
    const int height = static_cast<int>(page.designPixelsPerInch * page.heightInches / scale) + ruler;
    return page.landscape ? QSize(height, width) : QSize(width, height);
}

int pageBoxPosition(int boxLength, int viewportLength)
{
    constexpr int Start = 5;
    constexpr int Overflow = 15;
    // Centred when the box plus 5 pixels on each side fits. For example, box 400 in 500 gives 50,
    // while box 495 in 500 needs 505 and so stands at 15.
    if (boxLength + 2 * Start <= viewportLength)
        return (viewportLength - boxLength) / 2;
    return Overflow;
}

} // namespace PreviewZoom
