#pragma once

#include <QIcon>
#include <QString>

// The program's icon in every size it ships (16 to 256 px).
QIcon appIcon();

// A tool-bar icon at 24 and 48 px: "open", "save", "print", "envelope", "preview", "find",
// "findnext", "goto", "next", "prev", "delete", "add". A null icon for any other name.
QIcon toolbarIcon(const QString &name);
