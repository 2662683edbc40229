#include "prefs/ui/FontConversion.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>

namespace {

// A damaged settings file may hold any size; the editor must stay readable.
constexpr int MinPoints = 1;
constexpr int MaxPoints = 144;

} // namespace

QFont toQFont(const LiveFont &font)
{
    QFont out;
    if (!font.face.isEmpty())
        out.setFamily(font.face);
    if (font.points > 0)
        out.setPointSize(std::clamp(font.points, MinPoints, MaxPoints));
    out.setBold(font.hasStyle(LiveFont::Bold));
    out.setItalic(font.hasStyle(LiveFont::Italic));
    out.setUnderline(font.hasStyle(LiveFont::Underline));
    out.setStrikeOut(font.hasStyle(LiveFont::StrikeOut));
    return out;
}

QColor toQColor(const LiveFont &font)
{
    return QColor(font.red(), font.green(), font.blue());
}

LiveFont toLiveFont(const QFont &font, const QColor &color)
{
    LiveFont out;
    out.face = font.family();
    // A font given in pixels has no point size of its own; take the one it resolves to.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    out.points = std::max(MinPoints, static_cast<int>(std::lround(points)));
    std::uint8_t style = 0;
    if (font.bold())
        style |= LiveFont::Bold;
    if (font.italic())
        style |= LiveFont::Italic;
    if (font.underline())
        style |= LiveFont::Underline;
    if (font.strikeOut())
        style |= LiveFont::StrikeOut;
    out.style = style;
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::black);
    out.color = LiveFont::colorFromRgb(rgb.red(), rgb.green(), rgb.blue());
    return out;
}
