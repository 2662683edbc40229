#pragma once

#include "print/PageTemplate.h"

// Small makers for the controls of our page templates.
namespace TemplateParts {

PageFont sans(int height, bool bold = false, bool italic = false);
PageFont arial(int height, bool bold = false);

PageControl label(const QString &name, const QRect &bounds, const PageFont &font, const QString &text = {},
                  Qt::Alignment alignment = Qt::AlignLeft);
// A one-column string grid with rows 16 high, no border, no fixed cells.
PageControl grid(const QString &name, const QRect &bounds, int rows, const PageFont &font);
PageControl edit(const QString &name, const QRect &bounds, const PageFont &font);
PageControl memo(const QString &name, const QRect &bounds, const PageFont &font);
PageControl shape(const QString &name, const QRect &bounds, ShapeKind kind);
PageControl bevel(const QString &name, const QRect &bounds, BevelKind kind);
PageControl image(const QString &name, const QRect &bounds, Picture picture);
PageControl panel(const QString &name, const QRect &bounds, bool lowered);

// Adds `control` to `page` inside the panel at `parent`; returns its index.
int addChild(PageTemplate &page, int parent, PageControl control);

} // namespace TemplateParts
