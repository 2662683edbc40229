/*
 * Makers that each return a filled PageFont or PageControl by value, for the caller to add to a
 * PageTemplate. arial builds on sans, memo builds on edit with only its kind changed, and addChild
 * sets the parent index before adding the control.
 */
#include "print/layouts/TemplateParts.h"

namespace TemplateParts {

// The family is left as PageFont's default; arial sets it to "Arial".
PageFont sans(int height, bool bold, bool italic)
{
    PageFont f;
    f.height = height;
    f.bold = bold;
    f.italic = italic;
    return f;
}

PageFont arial(int height, bool bold)
{
    PageFont f = sans(height, bold);
    f.family = QStringLiteral("Arial");
    return f;
}

PageControl label(const QString &name, const QRect &bounds, const PageFont &font, const QString &text,
                  Qt::Alignment alignment)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.bounds = bounds;
    c.font = font;
    c.text = text;
    c.alignment = alignment;
    return c;
}

PageControl grid(const QString &name, const QRect &bounds, int rows, const PageFont &font)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Grid;
    c.bounds = bounds;
    c.font = font;
    c.rows = rows;
    // A single column as wide as the bounds; callers such as the pocket layout change columns,
    // widths and row height afterwards.
    c.columns = 1;
    c.rowHeight = 16;
    c.columnWidths = {bounds.width()};
    return c;
}

PageControl edit(const QString &name, const QRect &bounds, const PageFont &font)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Edit;
    c.bounds = bounds;
    c.font = font;
    return c;
}

PageControl memo(const QString &name, const QRect &bounds, const PageFont &font)
{
    PageControl c = edit(name, bounds, font);
    c.kind = ControlKind::Memo;
    return c;
}

PageControl shape(const QString &name, const QRect &bounds, ShapeKind kind)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Shape;
    c.bounds = bounds;
    c.shape = kind;
    return c;
}

PageControl bevel(const QString &name, const QRect &bounds, BevelKind kind)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Bevel;
    c.bounds = bounds;
    c.bevel = kind;
    return c;
}

PageControl image(const QString &name, const QRect &bounds, Picture picture)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Image;
    c.bounds = bounds;
    c.picture = picture;
    return c;
}

PageControl panel(const QString &name, const QRect &bounds, bool lowered)
{
    PageControl c;
    c.name = name;
    c.kind = ControlKind::Panel;
    c.bounds = bounds;
    // Panels always get the silver fill; only the lowered flag is chosen by the caller.
    c.color = QColor(0xC0, 0xC0, 0xC0); // silver
    c.lowered = lowered;
    return c;
}

int addChild(PageTemplate &page, int parent, PageControl control)
{
    // The parent is the page index of the panel, as returned by page.add.
    control.parent = parent;
    return page.add(std::move(control));
}

} // namespace TemplateParts
