#pragma once

#include "print/PageTemplate.h"
#include "print/layouts/EntryBlock.h"

#include <vector>

// The landscape sheet of the two planner styles (4 and 6): two planner pages side by side,
// two entry blocks each (E1, E2 on the left page, E3, E4 on the right).
struct FranklinTemplate
{
    PageTemplate page;
    std::vector<EntryBlock> blocks;

    static FranklinTemplate build(int style);
};
