/*
 * Builds the strings that are dialed from the settings' prefix and pager options, joining the
 * texts unchanged.
 */
#include "comm/DialString.h"

#include "prefs/TProgramSettings.h"

#include <algorithm>

namespace DialString {

QString pagerNumber(const TProgramSettings &settings, const QString &pager)
{
    if (!settings.PagerActive || settings.PagerPhone.isEmpty())
        return pager;
    // A negative delay counts as 0, and halving rounds down, so a delay of 5 gives two commas.
    const int pauses = std::max(settings.PagerDelay, 0) / 2;
    return pager + QString(pauses, QLatin1Char(',')) + settings.PagerPhone.text();
}

QString numberToDial(const TProgramSettings &settings, const QString &chosenPrefix, const QString &number)
{
    // The general prefix is used only while DialPrefixActive is set.
    const QString general = settings.DialPrefixActive ? settings.DialPrefix.text() : QString();
    return general + chosenPrefix + number;
}

} // namespace DialString
