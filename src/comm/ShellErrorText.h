#pragma once

#include <QString>

// The text shown for a failed program start or shell open: the error's description, a line
// break, then "(Error # <code>)".
QString shellErrorText(int code);
