#pragma once

#include <QString>

struct TProgramSettings;

// How a number is turned into what is dialed. Texts are joined as they are: no separator and no
// clean-up of the characters.
namespace DialString {

// The pager number, followed by PagerDelay div 2 commas (two seconds each) and the call-back
// number when that is switched on and set.
QString pagerNumber(const TProgramSettings &settings, const QString &pager);

// DialPrefix when it is switched on, then the prefix chosen for this call, then the number.
QString numberToDial(const TProgramSettings &settings, const QString &chosenPrefix, const QString &number);

} // namespace DialString
