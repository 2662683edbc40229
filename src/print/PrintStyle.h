#pragma once

#include <QString>

// The six print styles, numbered as the settings and the per-style letter sets number them.
namespace PrintStyle {

constexpr int PocketSized = 1;
constexpr int AddressBook = 2;
constexpr int CompleteAddressBook = 3;
constexpr int Franklin = 4;
constexpr int BusinessCompleteAddressBook = 5;
constexpr int BusinessFranklin = 6;
constexpr int First = 1;
constexpr int Last = 6;

struct Info
{
    int style;
    const char *caption;   // the style dialog's radio button
    const char *radioName; // its object name
    bool landscape;
    const char *titlePrefix;    // document title: prefix + document name + "]"
    const char *previewCaption; // the preview window's caption
    const char *availableInfo;
    const char *dimCm;
    const char *dimInch;
};

bool isValid(int style);
// Style 1 to 6; anything else gives style 1.
const Info &info(int style);
QString documentTitle(int style, const QString &documentName);
// The style the dialog starts on: DefPrintStyle 1 to 6, or for 255 the last used one when
// that is 1 to 6; else 0 (the dialog's own default).
int preselected(int defPrintStyle, int lastPrintStyle);

} // namespace PrintStyle
