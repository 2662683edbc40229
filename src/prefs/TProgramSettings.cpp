#include "prefs/TProgramSettings.h"

#include "core/SortKeys.h"
#include "prefs/DefaultFonts.h"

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
    s.WriteADocApp.setBytes("WordPad.Exe");
    s.ShowSplash = 1;
    s.LabelColor = 0x00000000;
    s.EditBoxColor = 0x00FF0000;
    s.DefView = 1;
    s.PhoneDialerName.setBytes("Phone Dialer");
    s.NetscapeAdrBook.setBytes("C:\\Netscape\\address.htm");
    s.NetscapeBookMark.setBytes("C:\\Netscape\\bookmark.htm");
    s.EudoraLocation.setBytes("C:\\Eudora\\");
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

int chooseSortType(TProgramSettings &settings)
{
    if (settings.DefSortType != TProgramSettings::LastUsed)
        settings.LastSortType = settings.DefSortType;
    if (!SortKeys::isValid(settings.LastSortType))
        settings.LastSortType = SortKeys::LastName;
    return settings.LastSortType;
}
