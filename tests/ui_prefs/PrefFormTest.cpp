// The Preferences dialog's mapping between controls and the settings record.
#include "PrefTestHelpers.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"
#include "prefs/ui/TPrefForm.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One control, the value to put into it, and a check that the record holds the matching field
// after storing.
struct ControlCase
{
    const char *name;
    QVariant value; // bool for check boxes and radio buttons, text for boxes, index for lists
    // Called on the record after storeToSettings; it returns true when the field took the expected
    // value.
    std::function<bool(const TProgramSettings &)> stored;
};

// Sets the control according to its kind: text for a line edit, checked state for a button,
// current index for a combo box. A control of any other kind is left as it is.
void setControl(const QObject &form, const ControlCase &c)
{
    QObject *object = control<QObject>(form, QString::fromLatin1(c.name));
    if (auto *box = qobject_cast<QLineEdit *>(object))
        box->setText(c.value.toString());
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setChecked(c.value.toBool());
    else if (auto *list = qobject_cast<QComboBox *>(object))
        list->setCurrentIndex(c.value.toInt());
}

// Reads a control back in the same three kinds setControl writes, so the result can be compared
// with the case's value. Any other kind gives an invalid QVariant.
QVariant controlValue(const QObject &form, const char *name)
{
    QObject *object = control<QObject>(form, QString::fromLatin1(name));
    if (auto *box = qobject_cast<QLineEdit *>(object))
        return box->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->isChecked();
    if (auto *list = qobject_cast<QComboBox *>(object))
        return list->currentIndex();
    return {};
}

// Every value differs from the default, so that a control that is not stored or not loaded shows.
std::vector<ControlCase> controlCases()
{
    using R = const TProgramSettings &;
    // Switches and their text boxes are listed separately. cbCallLog and cbGeneralLog have no
    // field of their own and are stored as a non-empty file name, while rbFirstNameFirst is stored
    // as LastNameFirst 0.
    return {
        // Paths are kept as the file system's bytes, so folders of any name work.
        {"ebxDefFileOpen", QStringLiteral(u"/home/анна/книги/друзья.kxd"),
         [](R r) { return r.DefFileOpen.bytes() == QByteArrayView("/home/анна/книги/друзья.kxd"); }},
        {"rbSort12", true, [](R r) { return r.DefSortType == 12; }},
        {"rbView3", true, [](R r) { return r.DefView == 3; }},
        {"rbPrintStyle4", true, [](R r) { return r.DefPrintStyle == 4; }},
        {"cbxDefZoomType", 8, [](R r) { return r.DefZoomType == 8; }},
        {"cbDontPrintBorders", true, [](R r) { return r.DontPrintBorders == 1; }},
        {"rbFirstNameFirst", true, [](R r) { return r.LastNameFirst == 0; }},
        {"rbAddressFormat0", true, [](R r) { return r.AddressFormat == 0; }},
        {"cbPagerActive", true, [](R r) { return r.PagerActive == 1; }},
        {"ebxPagerDelay", "12", [](R r) { return r.PagerDelay == 12; }},
        {"ebxPagerPhone", "555-0100", [](R r) { return r.PagerPhone.text() == "555-0100"; }},
        {"cbDialPrefixActive", true, [](R r) { return r.DialPrefixActive == 1; }},
        {"ebxDialPrefix", "9,", [](R r) { return r.DialPrefix.text() == "9,"; }},
        {"cbCloseDialer", true, [](R r) { return r.CloseDialer == 1; }},
        {"cbHidePhDialer", true, [](R r) { return r.HidePhDialer == 1; }},
        {"ebxPhoneDialerName", "Dialer", [](R r) { return r.PhoneDialerName.text() == "Dialer"; }},
        {"cbShowDialPrefixes", false, [](R r) { return r.ShowDialPrefixes == 0; }},
        {"cbWinSavePos", true, [](R r) { return r.WinSavePos == 1; }},
        {"cbStartMinimized", true, [](R r) { return r.StartMinimized == 1; }},
        {"cbShowSplash", false, [](R r) { return r.ShowSplash == 0; }},
        {"ebxWriteADocApp", "/usr/bin/abiword", [](R r) { return r.WriteADocApp.text() == "/usr/bin/abiword"; }},
        {"cbBDayReminder", false, [](R r) { return r.BDayReminder == 0; }},
        {"ebxBDayDaysBefore", "7", [](R r) { return r.BDayDaysBefore == 7; }},
        {"cbBDayToday", false, [](R r) { return r.BDayToday == 0; }},
        {"ebxWWWBrowser", "firefox", [](R r) { return r.WWWBrowser.text() == "firefox"; }},
        {"ebxEMailClient", "mutt -s", [](R r) { return r.EMailClient.text() == "mutt -s"; }},
        {"cbNoConvAccent", true, [](R r) { return r.NoConvAccent == 1; }},
        {"cbGoToFirstField", true, [](R r) { return r.GoToFirstField == 1; }},
        {"cbGotoPersTab", true, [](R r) { return r.GotoPersTab == 1; }},
        {"ebxNetscapeAdrBook", "/tmp/a.htm", [](R r) { return r.NetscapeAdrBook.text() == "/tmp/a.htm"; }},
        {"ebxNetscapeBookMark", "/tmp/b.htm", [](R r) { return r.NetscapeBookMark.text() == "/tmp/b.htm"; }},
        {"ebxEudoraLocation", "/opt/eudora/", [](R r) { return r.EudoraLocation.text() == "/opt/eudora/"; }},
        {"ebxExportFolderName", "Friends", [](R r) { return r.ExportFolderName.text() == "Friends"; }},
        {"cbCallLog", true, [](R r) { return !r.CallLogFilename.isEmpty(); }},
        {"ebxCallLogFilename", "/tmp/calls.log", [](R r) { return r.CallLogFilename.text() == "/tmp/calls.log"; }},
        {"cbGeneralLog", true, [](R r) { return !r.GeneralLogFilename.isEmpty(); }},
        {"ebxGeneralLogFilename", QStringLiteral(u"/tmp/журнал.log"),
         [](R r) { return r.GeneralLogFilename.bytes() == QByteArrayView("/tmp/журнал.log"); }},
        {"cbCreateBackup", false, [](R r) { return r.CreateBackup == 0; }},
    };
}

// Writes the settings with ConfigFile into an in-memory buffer and reads them into a fresh
// ProgramSettings. The seek back to 0 is needed because writing leaves the buffer's position at
// its end.
ProgramSettings throughFile(const ProgramSettings &settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    EXPECT_TRUE(ConfigFile::write(buffer, settings).ok());
    buffer.seek(0);
    ProgramSettings read;
    EXPECT_TRUE(ConfigFile::read(buffer, read).ok());
    return read;
}

} // namespace

// Values go from the controls to the record through storeToSettings, then from the record through
// the config file. A second form loaded from what was read back must show every value set at the
// start.
TEST(PrefForm, ControlsSurviveRecordAndFile)
{
    ProgramSettings settings;
    TPrefForm form(settings);
    form.loadFromSettings();
    const std::vector<ControlCase> cases = controlCases();
    for (const ControlCase &c : cases)
        setControl(form, c);
    form.storeToSettings();
    for (const ControlCase &c : cases)
        EXPECT_TRUE(c.stored(settings.record)) << c.name;

    ProgramSettings reread = throughFile(settings);
    TPrefForm again(reread);
    again.loadFromSettings();
    for (const ControlCase &c : cases)
        EXPECT_EQ(controlValue(again, c.name), c.value) << c.name;
}

// Stored codes that no button matches. Sort codes 13, 0 and 255 and print style 7 load as the
// LastUsed button and store back as 255, while view codes 0 and 9 check no view button and are
// stored back unchanged.
TEST(PrefForm, StoredCodesShowAndStoreBack)
{
    struct Case
    {
        std::uint8_t TProgramSettings::*field;
        int stored;
        const char *checked; // nullptr: no button checked
        int storedBack;
    };
    const Case cases[] = {
        {&TProgramSettings::DefSortType, 13, "rbSortLastUsed", 255},
        {&TProgramSettings::DefSortType, 0, "rbSortLastUsed", 255},
        {&TProgramSettings::DefSortType, 255, "rbSortLastUsed", 255},
        {&TProgramSettings::DefSortType, 15, "rbSort15", 15},
        {&TProgramSettings::DefSortType, 1, "rbSort1", 1},
        {&TProgramSettings::DefPrintStyle, 7, "rbPrintStyleLastUsed", 255},
        {&TProgramSettings::DefPrintStyle, 6, "rbPrintStyle6", 6},
        {&TProgramSettings::DefView, 2, "rbView2", 2},
        {&TProgramSettings::DefView, 0, nullptr, 0},
        {&TProgramSettings::DefView, 9, nullptr, 9},
    };
    for (const Case &c : cases) {
        ProgramSettings settings;
        // The code is written through a pointer to member, so one table covers the three byte
        // fields.
        settings.record.*c.field = static_cast<std::uint8_t>(c.stored);
        TPrefForm form(settings);
        form.loadFromSettings();
        if (c.checked) {
            EXPECT_TRUE(control<QAbstractButton>(form, QString::fromLatin1(c.checked))->isChecked()) << c.stored;
        } else {
            // When no button is expected, all three view buttons must be unchecked.
            for (int view = 1; view <= 3; ++view)
                EXPECT_FALSE(control<QAbstractButton>(form, QStringLiteral("rbView%1").arg(view))->isChecked());
        }
        form.storeToSettings();
        EXPECT_EQ(settings.record.*c.field, c.storedBack) << c.stored;
    }
}

// Number boxes keep only their digits: "1x5" stores 15, "x4" stores 4, and an empty box stores 0.
TEST(PrefForm, NumberBoxesStoreTheNumberTheirDigitsForm)
{
    struct Case
    {
        const char *box;
        const char *text;
        std::int32_t TProgramSettings::*field;
        int stored;
    };
    const Case cases[] = {
        {"ebxBDayDaysBefore", "1x5", &TProgramSettings::BDayDaysBefore, 15},
        {"ebxBDayDaysBefore", "", &TProgramSettings::BDayDaysBefore, 0},
        {"ebxPagerDelay", "", &TProgramSettings::PagerDelay, 0},
        {"ebxPagerDelay", "x4", &TProgramSettings::PagerDelay, 4},
    };
    for (const Case &c : cases) {
        ProgramSettings settings;
        TPrefForm form(settings);
        form.loadFromSettings();
        control<QLineEdit>(form, QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.text));
        form.storeToSettings();
        EXPECT_EQ(settings.record.*c.field, c.stored) << c.box << " " << c.text;
    }
}

// When editing finishes, the days box is rewritten as the number it holds. For example, "0x7"
// keeps the digits 0 and 7 and shows 7, and an empty box shows 0.
TEST(PrefForm, LeavingTheDaysBoxRewritesItAsANumber)
{
    ProgramSettings settings;
    TPrefForm form(settings);
    form.loadFromSettings();
    auto *days = control<QLineEdit>(form, QStringLiteral("ebxBDayDaysBefore"));
    for (const auto &[typed, shown] : {std::pair{"0x7", "7"}, std::pair{"", "0"}, std::pair{"1x5", "15"}}) {
        days->setText(QString::fromLatin1(typed));
        Q_EMIT days->editingFinished();
        EXPECT_EQ(days->text(), QString::fromLatin1(shown)) << typed;
    }
}

// A log loads checked when it has a file name. Unchecking it empties the stored name, so a later
// load shows the log off with an empty box.
TEST(PrefForm, AnUncheckedLogKeepsNoFileName)
{
    ProgramSettings settings;
    settings.record.CallLogFilename.setText(u"/tmp/calls.log");
    TPrefForm form(settings);
    form.loadFromSettings();
    auto *callLog = control<QAbstractButton>(form, QStringLiteral("cbCallLog"));
    ASSERT_TRUE(callLog->isChecked());
    EXPECT_EQ(control<QLineEdit>(form, QStringLiteral("ebxCallLogFilename"))->text(), "/tmp/calls.log");
    EXPECT_FALSE(control<QAbstractButton>(form, QStringLiteral("cbGeneralLog"))->isChecked());

    callLog->setChecked(false);
    form.storeToSettings();
    EXPECT_TRUE(settings.record.CallLogFilename.isEmpty());

    TPrefForm again(settings);
    again.loadFromSettings();
    EXPECT_FALSE(control<QAbstractButton>(again, QStringLiteral("cbCallLog"))->isChecked());
    EXPECT_TRUE(control<QLineEdit>(again, QStringLiteral("ebxCallLogFilename"))->text().isEmpty());
}

// Spare1 and Spare2 are written as 0 on store, whatever was loaded.
TEST(PrefForm, SparesAreStoredAsZero)
{
    ProgramSettings settings;
    settings.record.Spare1 = 7;
    settings.record.Spare2 = 9;
    TPrefForm form(settings);
    form.loadFromSettings();
    form.storeToSettings();
    EXPECT_EQ(settings.record.Spare1, 0);
    EXPECT_EQ(settings.record.Spare2, 0);
}

// Box widths match their fields in the record, for example 2 digits for the pager delay and 255
// characters for paths.
TEST(PrefForm, EditBoxesHoldTheirFieldsWidth)
{
    ProgramSettings settings;
    TPrefForm form(settings);
    const std::pair<const char *, int> limits[] = {
        {"ebxPagerPhone", 50},        {"ebxDialPrefix", 50},   {"ebxPagerDelay", 2},        {"ebxPhoneDialerName", 50},
        {"ebxExportFolderName", 100}, {"ebxDefFileOpen", 255}, {"ebxCallLogFilename", 255}, {"ebxEudoraLocation", 255},
    };
    for (const auto &[name, width] : limits)
        EXPECT_EQ(control<QLineEdit>(form, QString::fromLatin1(name))->maxLength(), width) << name;
}

// The field limit is checked in bytes, not characters. A path that is too long is refused on
// store, the previous path is kept, and a single message names the refused text.
TEST(PrefForm, APathTooLongForItsFieldIsRefusedWithANotice)
{
    RecordingDialogs dialogs;
    ProgramSettings settings;
    settings.record.DefFileOpen.setBytes("/books/kept.kxd");
    TPrefForm form(settings);
    form.loadFromSettings();
    // 130 Cyrillic letters: 130 characters fit the box, their 260 bytes do not fit the field.
    const QString tooLong = "/" + QString(130, QChar(0x0434)) + ".kxd";
    control<QLineEdit>(form, QStringLiteral("ebxDefFileOpen"))->setText(tooLong);
    form.storeToSettings();
    // The old bytes stay as they were rather than being replaced by a cut-down path.
    EXPECT_EQ(settings.record.DefFileOpen.bytes(), QByteArrayView("/books/kept.kxd"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(tooLong));
}
