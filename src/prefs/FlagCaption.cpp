/*
 * Gets a caption through the book's flag name; forFlag gives numbers outside the known flags the
 * empty name, hence the disabled caption.
 */
#include "prefs/FlagCaption.h"

#include "prefs/TBookPreferences.h"

FlagCaption FlagCaption::forName(const QString &name)
{
    if (name.isEmpty())
        return {QStringLiteral("Undefined"), false};
    return {name, true};
}

FlagCaption FlagCaption::forFlag(const TBookPreferences &prefs, int flag)
{
    return forName(prefs.flagName(flag));
}
