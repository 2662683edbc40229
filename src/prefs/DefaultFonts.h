#pragma once

#include "prefs/LiveFont.h"

#include <cstdint>

// The fonts the entry editor starts with, and takes again whenever stored fonts are not usable.
namespace DefaultFonts {

LiveFont label(std::uint32_t labelColor);
LiveFont editBox(std::uint32_t editBoxColor);
LiveFont header();

} // namespace DefaultFonts
