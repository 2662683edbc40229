#pragma once

#include "prefs/TSavedFont.h"

#include <QString>
#include <cstdint>

// The engine's view of a font in use: the window layer turns it into a real font object.
struct LiveFont
{
    enum Style : std::uint8_t
    {
        Bold = 0x01,
        Italic = 0x02,
        Underline = 0x04,
        StrikeOut = 0x08,
    };
    static constexpr std::uint8_t StyleMask = Bold | Italic | Underline | StrikeOut;

    QString face;
    int points = 0;
    std::uint8_t style = 0;
    std::uint32_t color = 0; // 0x00BBGGRR

    bool hasStyle(Style s) const { return (style & s) != 0; }
    int red() const { return static_cast<int>(color & 0xFF); }
    int green() const { return static_cast<int>((color >> 8) & 0xFF); }
    int blue() const { return static_cast<int>((color >> 16) & 0xFF); }
    static std::uint32_t colorFromRgb(int red, int green, int blue);

    // Unknown style bits of a stored font are dropped.
    static LiveFont fromSaved(const TSavedFont &saved);
    // The face is cut to 255 characters; the slot and padding are zero.
    TSavedFont toSaved() const;

    bool operator==(const LiveFont &) const = default;
};
