/*
 * Tests how design pixels map to device units, how the preview zoom steps and chooses scales, and
 * what PageCanvas draws. Device mappings add the offsets to the design position, then multiply by
 * device dots per design inch, cutting each edge toward zero. Preview mappings add the ruler
 * width, then divide by the scale, which is design pixels per screen pixel, so a smaller scale is
 * a larger zoom.
 */
#include "print/CanvasMapping.h"
#include "print/PageCanvas.h"
#include "print/PreviewZoom.h"
#include "print/layouts/TemplateParts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(CanvasMappingTest, DesignPixelsToDeviceUnits)
{
    struct Case
    {
        const char *what;
        CanvasMapping mapping;
        QRect design;
        DeviceRect device;
    };
    // 600 / 96 = 6.25 device units a pixel. In the first case, left = (20 + 10) * 6.25 = 187.5,
    // which becomes 187, and right = (20 + 10 + 689) * 6.25 = 4493.75, which becomes 4493.
    const CanvasMapping printer600 = CanvasMapping::forDevice(600, 600, 96, 10, 10); // 6.25 units a pixel
    const CanvasMapping printer300x150 = CanvasMapping::forDevice(300, 150, 96, 0, 0);
    CanvasMapping scrolled = printer600;
    // scrollTop is added to y, so in the fourth case top = (4 - 4 + 10) * 6.25 = 62.5, which
    // becomes 62.
    scrolled.scrollTop = -4;
    // Each expected DeviceRect is left, top, right, bottom. For example, (-15 + 10) * 6.25 =
    // -31.25 is cut to -31, toward zero, not down to -32.
    const Case cases[] = {
        {"truncated toward zero", printer600, QRect(20, 24, 689, 918), {187, 212, 4493, 5950}},
        {"negative position", printer600, QRect(-15, 1, 20, 20), {-31, 68, 93, 193}},
        {"separate axes", printer300x150, QRect(10, 10, 100, 100), {31, 15, 343, 171}},
        {"scroll position", scrolled, QRect(0, 4, 10, 10), {62, 62, 125, 125}},
        {"preview at 300%", CanvasMapping::forPreview(1.0 / 3.0, 0), QRect(1, 1, 2, 2), {3, 3, 9, 9}},
        {"preview at 33% with rulers", CanvasMapping::forPreview(3.0, 32), QRect(20, 24, 10, 10), {17, 18, 20, 22}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.mapping.map(c.design), c.device) << c.what;
    // The whole-number scales are also cut: 6.25 becomes 6, and 150 / 96 = 1.5625 becomes 1.
    EXPECT_EQ(printer600.intScaleX, 6);
    EXPECT_EQ(printer300x150.intScaleY, 1);
}

TEST(PreviewZoomTest, ZoomSteps)
{
    double scale = PreviewZoom::zoomIn(PreviewZoom::zoomIn(1.0));
    // Percent is 100 divided by the scale: 0.1 shows as 1000%, and 6.0 shows as 16.67, rounded to
    // 17%.
    EXPECT_DOUBLE_EQ(scale, 0.1);
    EXPECT_EQ(PreviewZoom::percentText(scale), "1000%");
    EXPECT_DOUBLE_EQ(PreviewZoom::zoomOut(5.5), 6.0);
    EXPECT_EQ(PreviewZoom::percentText(6.0), "17%");
    EXPECT_EQ(PreviewZoom::percentText(PreviewZoom::zoomOut(1.0)), "67%");
}

TEST(PreviewZoomTest, StoredZoomTypeSelectsAnEntry)
{
    const char *expected[] = {"20%",           "30%",  "40%",  "50%",  "60%",  "70%",  "80%",
                              "90%",           "100%", "125%", "150%", "175%", "200%", "Fit page width",
                              "Fit whole page"};
    // Each stored zoom type, 0 to 14, maps to a scale that entryForScale names back as its list
    // entry.
    for (int type = 0; type < PreviewZoom::ZoomTypeCount; ++type)
        EXPECT_EQ(PreviewZoom::entryForScale(PreviewZoom::scaleForZoomType(type)), expected[type]) << type;
    EXPECT_EQ(PreviewZoom::zoomItems().size(), PreviewZoom::ZoomTypeCount);
    // An unknown zoom type gives scale 0.25.
    EXPECT_DOUBLE_EQ(PreviewZoom::scaleForZoomType(99), 0.25);
}

TEST(PreviewZoomTest, ZoomBoxChoices)
{
    PreviewZoom::Page page; // 8 x 10.5 inches at 96
    const QSize viewport(400, 500);
    // A percentage choice becomes 100 divided by the percentage: 350% gives 2/7, and 10% gives 10.
    EXPECT_DOUBLE_EQ(*PreviewZoom::scaleForChoice("350%", page, viewport), 2.0 / 7.0);
    EXPECT_DOUBLE_EQ(*PreviewZoom::scaleForChoice("10%", page, viewport), 10.0);
    // A fit choice divides the page side at 96 dots an inch, plus 80, by the viewport's matching
    // side: (768 + 80) / 400 = 2.12. Fit names match whatever their case.
    EXPECT_DOUBLE_EQ(*PreviewZoom::scaleForChoice("fit page width", page, viewport), (96 * 8.0 + 80) / 400);
    EXPECT_DOUBLE_EQ(*PreviewZoom::scaleForChoice("Fit whole page", page, viewport), (96 * 10.5 + 80) / 500);
    page.rulerWidth = 32;
    EXPECT_DOUBLE_EQ(*PreviewZoom::scaleForChoice("FIT PAGE WIDTH", page, viewport), (96 * 8.0 + 32 + 80) / 400);
    page.landscape = true; // the wide side is shown across
    EXPECT_DOUBLE_EQ(*PreviewZoom::scaleForChoice("FIT PAGE WIDTH", page, viewport), (96 * 10.5 + 32 + 80) / 400);
    // Percentages that are not list entries, such as 95%, give no scale.
    EXPECT_FALSE(PreviewZoom::scaleForChoice("95%", page, viewport).has_value());
}

TEST(PreviewZoomTest, PageBoxSizeAndPlace)
{
    PreviewZoom::Page page;
    // 8 and 10.5 inches at 96 give 768 by 1008; at scale 3.0 that becomes 256 by 336.
    EXPECT_EQ(PreviewZoom::pageBoxSize(1.0, page), QSize(768, 1008));
    EXPECT_EQ(PreviewZoom::pageBoxSize(3.0, page), QSize(256, 336));
    page.rulerWidth = 32;
    // A 32-pixel ruler adds 32 / 3, cut to 10, on each side.
    EXPECT_EQ(PreviewZoom::pageBoxSize(3.0, page), QSize(256 + 10, 336 + 10));
    page.landscape = true;
    // In landscape the sides swap: 1008 / 3 + 10 = 346 across and 768 / 3 + 10 = 266 down.
    EXPECT_EQ(PreviewZoom::pageBoxSize(3.0, page), QSize(346, 266));
    // A box narrower than the viewport is centred: (500 - 300) / 2 = 100. A wider one sits at 15.
    EXPECT_EQ(PreviewZoom::pageBoxPosition(300, 500), 100);
    EXPECT_EQ(PreviewZoom::pageBoxPosition(600, 500), 15);
    // Scales below 0.1, that is above 1000%, are raised to 0.1.
    EXPECT_DOUBLE_EQ(PreviewZoom::clamp(0.05), 0.1);
}

// Draws a one-control template on a white image; true when any pixel turned dark.
bool inks(const PageTemplate &page)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A 96-dpi device with no offset maps design pixels one to one onto the image.
    PageCanvas(CanvasMapping::forDevice(96, 96, 96, 0, 0)).drawPage(painter, page);
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(PageCanvasTest, WhatIsDrawn)
{
    using namespace TemplateParts;
    PageTemplate box;
    box.add(shape("box", QRect(10, 10, 50, 50), ShapeKind::Rectangle));
    EXPECT_TRUE(inks(box));
    box.at(0).tag = -1;
    // A control tagged -1 is not drawn.
    EXPECT_FALSE(inks(box));
    box.at(0).tag = 0;
    box.at(0).visible = false;
    EXPECT_FALSE(inks(box));
    box.at(0).visible = true;
    box.at(0).tag = 3;
    box.printTags = 2;
    EXPECT_TRUE(inks(box));
    box.printTags = 4;
    // Whether a tagged control is drawn depends on the page's printTags: tag 3 prints with
    // printTags 2 but not with printTags 4.
    EXPECT_FALSE(inks(box));

    PageTemplate grid;
    grid.add(TemplateParts::grid("g", QRect(10, 10, 100, 50), 3, sans(11)));
    // A grid with no line width and no text leaves no dark pixel.
    EXPECT_FALSE(inks(grid)); // no grid lines, no text
    grid.at(0).gridLineWidth = 1;
    EXPECT_TRUE(inks(grid));

    // Children of a panel are drawn relative to it, and not when the panel is hidden.
    PageTemplate panel;
    const int p = panel.add(TemplateParts::panel("p", QRect(150, 150, 40, 40), false));
    // The child's 5,5 is relative to the panel, so it lands at 155,155, inside the 200 by 200
    // image.
    addChild(panel, p, shape("inner", QRect(5, 5, 20, 20), ShapeKind::Ellipse));
    EXPECT_TRUE(inks(panel));
    panel.at(p).visible = false;
    EXPECT_FALSE(inks(panel));
}

TEST(PageCanvasTest, PrintGaugeCountsDrawnControlsOnly)
{
    using namespace TemplateParts;
    PageTemplate page;
    page.add(label("a", QRect(0, 0, 50, 20), sans(11), "a"));
    page.add(label("b", QRect(0, 20, 50, 20), sans(11), "b"));
    page.at(1).visible = false;
    const int p = page.add(TemplateParts::panel("p", QRect(0, 50, 50, 50), false));
    addChild(page, p, label("c", QRect(0, 0, 50, 20), sans(11), "c"));
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    int drawn = 0;
    PageCanvas printer(CanvasMapping::forDevice(96, 96, 96, 0, 0));
    printer.setControlDrawn([&drawn] { ++drawn; });
    printer.drawPage(painter, page);
    // The callback fires once for each control actually drawn: the hidden b is not counted, and
    // the panel and its child each count.
    EXPECT_EQ(drawn, 3); // a, the panel and c
    PageCanvas preview(CanvasMapping::forPreview(1.0, 0), 1.0);
    preview.setControlDrawn([&drawn] { ++drawn; });
    preview.drawPage(painter, page);
    // The preview canvas reports no drawn controls, so the count stays at 3.
    EXPECT_EQ(drawn, 3);
}

TEST(PageCanvasTest, PreviewFontsAreArialAtTheReducedSize)
{
    PageFont font;
    // 16 design pixels at 96 a inch are 16 * 72 / 96 = 12 points.
    font.height = 16; // 12 points
    const PageCanvas atThird(CanvasMapping::forPreview(3.0, 0), 3.0);
    EXPECT_EQ(atThird.deviceFont(font).family(), "Arial");
    // The preview font is 16 / 3 = 5.33 pixels, cut to 5. The 600-dpi printer gives 16 * 6.25 =
    // 100.
    EXPECT_EQ(atThird.deviceFont(font).pixelSize(), 5); // 12 / 3 = 4 points
    const PageCanvas printer(CanvasMapping::forDevice(600, 600, 96, 0, 0));
    EXPECT_EQ(printer.deviceFont(font).pixelSize(), 100);
}

} // namespace
