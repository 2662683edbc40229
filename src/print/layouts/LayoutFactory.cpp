/*
 * Maps a print style to its layout. The three address-book styles share AddressBookLayout and the
 * two planner styles share FranklinLayout. Any other value, including one outside the known
 * styles, gets PocketSizedLayout, which is not told the style.
 */
#include "print/layouts/LayoutFactory.h"

#include "print/PrintStyle.h"
#include "print/layouts/AddressBookLayout.h"
#include "print/layouts/FranklinLayout.h"
#include "print/layouts/PocketSizedLayout.h"

std::unique_ptr<PrintLayout> createLayout(int style, const PrintWalk &walk, const LayoutContext &context)
{
    switch (style) {
    case PrintStyle::AddressBook:
    case PrintStyle::CompleteAddressBook:
    case PrintStyle::BusinessCompleteAddressBook:
        return std::make_unique<AddressBookLayout>(style, walk, context);
    case PrintStyle::Franklin:
    case PrintStyle::BusinessFranklin:
        return std::make_unique<FranklinLayout>(style, walk, context);
    default:
        return std::make_unique<PocketSizedLayout>(walk, context);
    }
}
