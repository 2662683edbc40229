#pragma once

#include <QString>

struct TBookPreferences;

// How a flag check box is captioned: by its name, or "Undefined" and disabled when the
// book gives it no name.
struct FlagCaption
{
    QString text;
    bool enabled = false;

    static FlagCaption forName(const QString &name);
    // flag: 1 to 12.
    static FlagCaption forFlag(const TBookPreferences &prefs, int flag);

    bool operator==(const FlagCaption &) const = default;
};
