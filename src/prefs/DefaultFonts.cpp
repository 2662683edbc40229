/*
 * Builds the editor's default fonts, all at 8 points: the label and edit-box fonts have no style
 * and take the colour passed in, and the header font is italic in colour 0.
 */
#include "prefs/DefaultFonts.h"

namespace {

constexpr int DefaultPoints = 8;

LiveFont font(const char *face, std::uint8_t style, std::uint32_t color)
{
    LiveFont f;
    f.face = QString::fromLatin1(face);
    f.points = DefaultPoints;
    f.style = style;
    f.color = color;
    return f;
}

} // namespace

namespace DefaultFonts {

LiveFont label(std::uint32_t labelColor)
{
    return font("MS Sans Serif", 0, labelColor);
}

LiveFont editBox(std::uint32_t editBoxColor)
{
    return font("MS Sans Serif", 0, editBoxColor);
}

LiveFont header()
{
    return font("Arial", LiveFont::Italic, 0);
}

} // namespace DefaultFonts
