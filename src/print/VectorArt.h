#pragma once

#include "print/PageControl.h"

#include <QRectF>

class QPainter;

// Our own drawings for the template pictures, scaled into any rectangle.
namespace VectorArt {

void draw(QPainter &painter, Picture picture, const QRectF &bounds);

} // namespace VectorArt
