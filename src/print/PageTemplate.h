#pragma once

#include "print/PageControl.h"

#include <QHash>
#include <vector>

// A page designed as data: controls at their positions in design pixels, drawn by the page
// canvas onto paper, a PDF file, the preview or an image. Layouts fill it; they never paint.
class PageTemplate
{
public:
    QString caption = QStringLiteral(" ");
    int printTags = 0;
    int designPixelsPerInch = 96;
    double previewWidth = 8.0;   // inches, portrait
    double previewHeight = 10.5; // inches, portrait
    bool landscape = false;
    bool previewRulers = false; // inch rulers along the preview's page

    // Adds a control (grids get their cells and column widths); returns its index.
    int add(PageControl control);
    PageControl &at(int index) { return m_controls[static_cast<size_t>(index)]; }
    const PageControl &at(int index) const { return m_controls[static_cast<size_t>(index)]; }
    // -1 when no control has that name.
    int indexOf(const QString &name) const { return m_byName.value(name, -1); }
    PageControl &control(const QString &name);
    const PageControl &control(const QString &name) const;
    const std::vector<PageControl> &controls() const { return m_controls; }
    int count() const { return static_cast<int>(m_controls.size()); }

    // Whether the canvas draws the control (visible, tag not negative, tag holds PrintTags).
    bool drawable(const PageControl &control) const;

private:
    std::vector<PageControl> m_controls;
    QHash<QString, int> m_byName;
};
