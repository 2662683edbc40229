#pragma once

#include "print/PageTemplate.h"
#include "print/layouts/EntryBlock.h"

#include <vector>

// The page templates of the three address book styles (2, 3 and 5).
struct AddressBookTemplate
{
    PageTemplate page;
    std::vector<EntryBlock> blocks;

    static AddressBookTemplate build(int style);
};
