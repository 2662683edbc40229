/*
 * Holds the fixed description of each of the six print styles and the lookups on it. kStyles is in
 * style order, so style n is at index n-1. info falls back to style 1 for a number out of range,
 * and preselected decides which style the dialog starts on.
 */
#include "print/PrintStyle.h"

#include <array>

namespace {

// Texts shared by several rows of kStyles.
const char *const kBasics = "Last name, first name, civil address, phones, E-Mail and website";
const char *const kBookCm = "24.5 cm x 19.0 cm";
const char *const kBookInch = "9.5\" x 7.5\"";
const char *const kPlannerCm = "13.3 cm x 10.5 cm";
const char *const kPlannerInch = "5.0\" x 4.2\"";

// Order matters: info reads entry style-1, so each row's style field must equal its position plus
// one.
const std::array<PrintStyle::Info, 6> kStyles{{
    {1, "Pocket sized Phone Book", "KXStyle_PocketSized", false, "Pocket Sized phone book [",
     " Pocket Sized phone book [Preview]", "Last name, first name, phones", "8 cm x 6.3 cm", "3.1\" x 2.5\""},
    {2, "Address Book", "KXStyle_AdrBook", false, "Address Book [", " Address Book [Preview]", kBasics, kBookCm,
     kBookInch},
    {3, "Complete Address Book", "KXStyle_CmpBook", false, "Complete Address Book [",
     " Complete Address Book [Preview]",
     "Last name, first name, civil address, phones, E-Mail and website, birthday, comment", kBookCm, kBookInch},
    {4, "Franklin", "KXStyle_Franklin", true, "Franklin Booklet [", " Franklin Booklet [Preview]",
     "Last name, first name, civil address, phones, E-Mail and website, birthday, comment", kPlannerCm, kPlannerInch},
    {5, "Business Complete Address Book", "KXStyle_BusCmpBook", false, "Business Complete Address Book [",
     " Business Complete Address Book [Preview]",
     "Last name, first name, civil address, phones, E-Mail and website, birthday, comment, company name, company "
     "civil address, company phones, company E-Mail and website",
     kBookCm, kBookInch},
    {6, "Business Franklin", "KXStyle_BusFranklin", true, "Business Franklin Booklet [",
     " Business Franklin Booklet [Preview]",
     "Last name, first name, civil address, phones, E-Mail and website, company name, company civil address, "
     "company phones, company E-Mail and website",
     kPlannerCm, kPlannerInch},
}};

} // namespace

namespace PrintStyle {

bool isValid(int style)
{
    return style >= First && style <= Last;
}

const Info &info(int style)
{
    // An invalid style reads index 0, the pocket-sized style.
    return kStyles[static_cast<size_t>(isValid(style) ? style - 1 : 0)];
}

QString documentTitle(int style, const QString &documentName)
{
    // For example, style 2 and the name "Family" give "Address Book [Family]".
    return QString::fromLatin1(info(style).titlePrefix) + documentName + QLatin1Char(']');
}

// For example, 3 gives 3; 255 with last 4 gives 4; 255 with last 0 gives 0; 7 gives 0.
int preselected(int defPrintStyle, int lastPrintStyle)
{
    if (isValid(defPrintStyle))
        return defPrintStyle;
    if (defPrintStyle == 255 && isValid(lastPrintStyle))
        return lastPrintStyle;
    return 0;
}

} // namespace PrintStyle
