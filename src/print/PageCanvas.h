#pragma once

#include "print/CanvasMapping.h"
#include "print/PageTemplate.h"

#include <QFont>
#include <functional>

class QPainter;

// Draws the visible controls of a page template onto any painter: the printer, a PDF file,
// the preview's page box or an image. It knows nothing of phone books.
class PageCanvas
{
public:
    // `previewScale` > 0 switches to the preview's fonts: "Arial" at the point size divided by
    // the scale, so that text keeps its proportion on the reduced page.
    explicit PageCanvas(const CanvasMapping &mapping, double previewScale = 0.0);

    // Called once per control drawn (the print gauge); never while previewing.
    void setControlDrawn(std::function<void()> callback) { m_controlDrawn = std::move(callback); }

    void drawPage(QPainter &painter, const PageTemplate &page);

    // The device font of a template font under the current mapping.
    QFont deviceFont(const PageFont &font) const;
    bool previewing() const { return m_previewScale > 0.0; }

private:
    void drawChildren(QPainter &painter, const PageTemplate &page, int parent);
    void drawControl(QPainter &painter, const PageTemplate &page, int index);
    void drawLabel(QPainter &painter, const PageControl &control);
    void drawMemo(QPainter &painter, const PageControl &control);
    void drawEdit(QPainter &painter, const PageControl &control);
    void drawShape(QPainter &painter, const PageControl &control);
    void drawGrid(QPainter &painter, const PageControl &control);
    void drawBevel(QPainter &painter, const PageControl &control);
    void drawPanelFrame(QPainter &painter, const PageControl &control);
    void setTextFont(QPainter &painter, const PageFont &font);

    CanvasMapping m_mapping;
    double m_previewScale;
    std::function<void()> m_controlDrawn;
};
