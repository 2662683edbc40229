#pragma once

// The templates name the fonts of their designer's desktop; this maps them once to
// metric-compatible families found here.
namespace FontFamilies {

void install();

} // namespace FontFamilies
