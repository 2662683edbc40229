/*
 * Holds the fixed contents of each export dialog. Each function builds its ExportForm once, as a
 * function-local static on the first call, and returns a reference that stays valid for the rest
 * of the program. The braces fill the fields in declaration order: object name, caption and texts,
 * then the check-box caption, the choices title and the choices. A field that is left out keeps
 * its default, so a form without a fourth value has no check box, and only the vCard form has
 * choices.
 */
#include "exchange/ui/ExportForms.h"

namespace {

// Shared by the two forms whose file name can be taken from the settings.
const QString kDefaultName =
    QStringLiteral("You can choose a default filename to export to in Tools|Options|Exporting.");

} // namespace

namespace ExportForms {

const ExportForm &asciiDelimited()
{
    // The check box decides between the plain format and the format with headers in exportCsv.
    static const ExportForm form{
        "TKXExport2AsciiDelimited",
        "Export to a Ascii-Delimited file",
        {QStringLiteral("This feature will export all your entries into a text file, with comma-delimited strings.")},
        "Include headers"};
    return form;
}

const ExportForm &asciiFormatted()
{
    static const ExportForm form{
        "TKXExport2AsciiFormatted",
        "Export to a text file",
        {QStringLiteral("This feature will export all your entries into a text file, with formatted columns.")},
        "Include headers and separators"};
    return form;
}

const ExportForm &excel()
{
    // There is no fourth value, so this form has no check box, and exportExcel reads none.
    static const ExportForm form{
        "TKXExport2Excel",
        "Export to an Excel sheet",
        {QStringLiteral("This feature will export all your entries into an Excel sheet. You NEED to have Excel "
                        "installed on your computer to use this Export feature. "),
         QStringLiteral("Please note that this process make take some time, please be patient.")}};
    return form;
}

const ExportForm &netscapeAddressBook()
{
    // Three texts in order: the description, the note on the default name, then the warning.
    static const ExportForm form{
        "TKXExport2NetscapeAdrBook",
        "Export to Netscape Address Book",
        {QStringLiteral("This feature will export your entries that contain e-mail addresses to the Netscape Address "
                        "Book. Please verify that you have started Netscape Mail and defined a Address Book filename "
                        "there."),
         kDefaultName,
         QStringLiteral("WARNING:  Exporting to Netscape Address Book will erase the addresses that are contained in "
                        "the current Netscape Address Book file.")}};
    return form;
}

const ExportForm &netscapeBookmark()
{
    static const ExportForm form{
        "TKXExport2NetscapeBookmark",
        "Export to Netscape Bookmark",
        {QStringLiteral("This feature will export your entries that contain web site addresses to the Netscape "
                        "Bookmarks. Please verify that you have started Netscape so that the basic bookmark file "
                        "already exists."),
         kDefaultName,
         QStringLiteral("WARNING:  Exporting to Netscape Bookmarks doesn't erase any previous exportation made by "
                        "DO97. You'll have to manually erase the folder \"My addresses (old-date)\"")}};
    return form;
}

const ExportForm &favorites()
{
    static const ExportForm form{
        "TKXExport2IEFavorites",
        "Export to Internet Explorer Favorites",
        {QStringLiteral("This feature will export your entries that contain web site addresses to the Internet "
                        "Explorer Favorites folder."),
         QStringLiteral("WARNING:  Exporting to Internet Explorer Favorites will overwrite previous exportations by "
                        "DO97.")}};
    return form;
}

const ExportForm &eudora()
{
    static const ExportForm form{
        "TKXExport2EudoraAdrBook",
        "Export to Eudora Address Book",
        {QStringLiteral("This feature will export your entries that contain e-mail addresses to the Eudora Address "
                        "Book."),
         QStringLiteral("You can set Eudora's default location in Tools|Options|Exporting."),
         QStringLiteral("WARNING:  Exporting to Eudora Address Book will overwrite previous exportations by DO97.")}};
    return form;
}

const ExportForm &vCard()
{
    // The check box is given as null explicitly so that the version title and the choices can
    // follow in their places.
    static const ExportForm form{
        "TKXExport2VCard",
        "Export to a vCard file",
        {QStringLiteral("This feature will export all your entries into a vCard file, which other address books, "
                        "webmail and phones can import."),
         QStringLiteral("Every field is kept: importing the file back gives the same entries.")},
        nullptr,
        "Version",
        {{"rbVCard30", "vCard 3.0 (read by most address books and phones)"},
         {"rbVCard40", "vCard 4.0 (the newest version)"}}};
    return form;
}

} // namespace ExportForms
