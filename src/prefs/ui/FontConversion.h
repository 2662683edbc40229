#pragma once

#include "prefs/LiveFont.h"

#include <QColor>
#include <QFont>

// Between the settings' fonts and the widgets' fonts. The colour travels beside the QFont,
// since Qt keeps it in the palette rather than in the font.
QFont toQFont(const LiveFont &font);
QColor toQColor(const LiveFont &font);
LiveFont toLiveFont(const QFont &font, const QColor &color);
