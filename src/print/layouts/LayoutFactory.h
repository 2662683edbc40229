#pragma once

#include "print/PrintLayout.h"

#include <memory>

// The layout of a print style (1 to 6).
std::unique_ptr<PrintLayout> createLayout(int style, const PrintWalk &walk, const LayoutContext &context);
