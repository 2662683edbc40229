/*
 * Converts between the stored font block and the live font, masking the style bits in both
 * directions. It also packs colour components into the 0x00BBGGRR word.
 */
#include "prefs/LiveFont.h"

#include <cstring>

std::uint32_t LiveFont::colorFromRgb(int red, int green, int blue)
{
    // Each component keeps only its low 8 bits, so -1 becomes 255 and 256 becomes 0; (1, 2, 3)
    // gives 0x030201.
    const auto byte = [](int v) { return static_cast<std::uint32_t>(v) & 0xFF; };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16);
}

LiveFont LiveFont::fromSaved(const TSavedFont &saved)
{
    LiveFont font;
    font.face = saved.Face.text();
    font.points = saved.Size;
    font.style = saved.Style & StyleMask;
    font.color = saved.Color;
    return font;
}

TSavedFont LiveFont::toSaved() const
{
    TSavedFont saved;
    std::memset(&saved, 0, sizeof saved);
    saved.Face.setText(face);
    saved.Style = style & StyleMask;
    saved.Size = points;
    saved.Color = color;
    return saved;
}
