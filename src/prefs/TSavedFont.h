#pragma once

#include "core/ShortString.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// A font as the settings file stores it.
struct TSavedFont
{
    static constexpr int RecordSize = 272;

    std::int32_t Slot; // the live font's handle at run time; meaningless in the file
    ShortString<255> Face;
    std::uint8_t Style; // LiveFont::Style bits
    std::uint8_t Padding[3];
    std::int32_t Size;   // points
    std::uint32_t Color; // 0x00BBGGRR
};

#pragma pack(pop)

static_assert(sizeof(TSavedFont) == TSavedFont::RecordSize);
static_assert(offsetof(TSavedFont, Face) == 4);
static_assert(offsetof(TSavedFont, Style) == 260);
static_assert(offsetof(TSavedFont, Size) == 264);
static_assert(offsetof(TSavedFont, Color) == 268);
