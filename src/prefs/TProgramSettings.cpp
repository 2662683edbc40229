/*
 * Builds the default settings record and chooses the sort order to start with. defaults zeroes
 * every byte first, so any field not set here, paddings and spares included, is 0. The font blocks
 * are filled from DefaultFonts using the same colours the record holds, so the stored fonts and
 * colours agree.
 */
#include "prefs/TProgramSettings.h"

#include "core/SortKeys.h"
#include "prefs/DefaultFonts.h"

#include <QDir>
#include <cstring>

TProgramSettings TProgramSettings::defaults()
{
    TProgramSettings s;
    std::memset(&s, 0, sizeof s);
    s.Version.setBytes("2.85");
    s.DefPrintStyle = LastUsed;
    s.LastPrintStyle = 1;
    s.DefSortType = LastUsed;
    s.LastSortType = SortKeys::LastName;
    s.DefZoomType = ZoomFitWholePage;
    s.PagerDelay = 6;
    s.PagerPhone.setBytes("YOUR-PHONE#");
    s.DialPrefix.setBytes("0,");
    // Empty: a new document opens through the desktop's handler, as mail and web do.
    s.ShowSplash = 1;
    s.LabelColor = 0x00000000;
    // In the 0x00BBGGRR form this is pure blue; the label colour 0 is black.
    s.EditBoxColor = 0x00FF0000;
    s.DefView = 1;
    // No dialer window is named until the user names one; exports go to the user's home.
    const QString home = QDir::homePath() + QLatin1Char('/');
    s.NetscapeAdrBook.setText(home + QStringLiteral("address.htm"));
    s.NetscapeBookMark.setText(home + QStringLiteral("bookmark.htm"));
    s.EudoraLocation.setText(home + QStringLiteral("Eudora/"));
    s.ExportFolderName.setBytes("My addresses (DO97)");
    s.ShowDialPrefixes = 1;
    s.BDayReminder = 1;
    s.BDayDaysBefore = 1;
    s.BDayToday = 1;
    s.LastNameFirst = 1;
    s.AddressFormat = 1;
    s.CreateBackup = 1;
    s.LabelFont = DefaultFonts::label(s.LabelColor).toSaved();
    s.EditBoxFont = DefaultFonts::editBox(s.EditBoxColor).toSaved();
    s.HeaderFont = DefaultFonts::header().toSaved();
    return s;
}

// With DefSortType 255, LastSortType is kept as it is; with 2, it becomes 2 first. In both cases a
// code that SortKeys does not accept becomes the last-name order and is stored back.
int chooseSortType(TProgramSettings &settings)
{
    if (settings.DefSortType != TProgramSettings::LastUsed)
        settings.LastSortType = settings.DefSortType;
    if (!SortKeys::isValid(settings.LastSortType))
        settings.LastSortType = SortKeys::LastName;
    return settings.LastSortType;
}
