// The Preferences dialog's behaviour: enabling rules, Apply, Browse and Clear, fonts.
#include "PrefTestHelpers.h"
#include "prefs/ProgramSettings.h"
#include "prefs/ui/FontConversion.h"
#include "prefs/ui/TPrefForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets a form over default ProgramSettings, loaded once in SetUp, with saves counting
// calls of the save callback.
struct PrefFormFixture : ::testing::Test
{
    RecordingDialogs dialogs;
    ProgramSettings settings;
    TPrefForm form{settings};
    int saves = 0;

    void SetUp() override
    {
        form.setSaveCallback([this] { ++saves; });
        form.loadFromSettings();
    }
    QAbstractButton *button(const char *name) { return control<QAbstractButton>(form, QString::fromLatin1(name)); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(form, QString::fromLatin1(name)); }
    // Reports whether a control of any kind is enabled; labels and buttons are checked this way as
    // well as boxes.
    bool enabled(const char *name) { return control<QWidget>(form, QString::fromLatin1(name))->isEnabled(); }
};

} // namespace

// Each rule pairs the check boxes that switch a group with the controls in that group. Where a
// rule has several switches, any one of them is enough, so each switch is tried on its own.
TEST_F(PrefFormFixture, DependentControlsFollowTheirCheckBoxes)
{
    struct Rule
    {
        std::vector<const char *> switches; // any one checked enables
        std::vector<const char *> dependents;
    };
    const Rule rules[] = {
        {{"cbPagerActive"}, {"ebxPagerDelay", "ebxPagerPhone", "lblPagerWait", "lblPagerThenDial"}},
        {{"cbDialPrefixActive"}, {"ebxDialPrefix"}},
        {{"cbHidePhDialer", "cbCloseDialer"}, {"ebxPhoneDialerName", "lblPhoneDialerName"}},
        {{"cbCallLog"}, {"ebxCallLogFilename", "btnBrowseCallLogFilename", "btnClearCallLogFilename"}},
        {{"cbGeneralLog"}, {"ebxGeneralLogFilename", "btnBrowseGeneralLogFilename", "btnClearGeneralLogFilename"}},
        {{"cbBDayReminder"}, {"ebxBDayDaysBefore", "cbBDayToday"}},
    };
    for (const Rule &rule : rules) {
        for (const char *on : rule.switches) {
            // Every switch of the rule is cleared first, so the dependents must be disabled before
            // the single switch under test is turned on.
            for (const char *any : rule.switches)
                button(any)->setChecked(false);
            for (const char *dependent : rule.dependents)
                EXPECT_FALSE(enabled(dependent)) << dependent << " with everything off";
            button(on)->setChecked(true);
            for (const char *dependent : rule.dependents)
                EXPECT_TRUE(enabled(dependent)) << dependent << " with " << on;
        }
    }
}

// Enabling must already match the loaded settings right after loadFromSettings, before any check
// box is clicked.
TEST_F(PrefFormFixture, EnablingIsRightWhenShown)
{
    // Defaults: pager off, reminder on.
    EXPECT_FALSE(enabled("ebxPagerDelay"));
    EXPECT_TRUE(enabled("ebxBDayDaysBefore"));
    EXPECT_FALSE(enabled("ebxCallLogFilename"));
}

// The two birthday check boxes do not enable Apply, while a text box, a radio button and Clear do.
// loadFromSettings disables Apply again.
TEST_F(PrefFormFixture, ApplyWaitsForAChangeButNotForTheBirthdayBoxes)
{
    EXPECT_FALSE(form.applyEnabled());
    button("cbBDayReminder")->setChecked(false);
    button("cbBDayToday")->setChecked(false);
    EXPECT_FALSE(form.applyEnabled());

    box("ebxPagerPhone")->setText(QStringLiteral("123"));
    EXPECT_TRUE(form.applyEnabled());
    form.loadFromSettings();
    EXPECT_FALSE(form.applyEnabled());
    button("rbSort3")->setChecked(true);
    EXPECT_TRUE(form.applyEnabled());
    // A path is loaded first so that Clear has text to remove.
    settings.record.WriteADocApp.setText(QStringLiteral("/usr/bin/abiword"));
    form.loadFromSettings();
    button("btnClearWriteADocApp")->click();
    EXPECT_TRUE(form.applyEnabled());
}

// Apply stores and saves at once. Cancel afterwards rejects the dialog without storing or saving
// the later edit, so the applied value stays and saves remains 1.
TEST_F(PrefFormFixture, ApplyStoresAndSavesThenCancelKeepsIt)
{
    box("ebxExportFolderName")->setText(QStringLiteral("Applied"));
    button("btnApply")->click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(form.applyEnabled());
    EXPECT_EQ(settings.record.ExportFolderName.text(), "Applied");

    box("ebxExportFolderName")->setText(QStringLiteral("Not applied"));
    button("btnCancel")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(settings.record.ExportFolderName.text(), "Applied");
    EXPECT_EQ(saves, 1);
}

// For each path box, Browse must pass its own title, filter, default suffix, initial name and
// must-exist flag to the file dialog, then show the answer. In the one case whose shown value ends
// in a slash, the box keeps only the folder of the chosen file.
TEST_F(PrefFormFixture, BrowseAsksWithTheBoxesRequestAndTakesTheAnswer)
{
    struct Case
    {
        const char *name;
        QString title;
        QString filter;
        QString suffix;
        QString initial;
        bool mustExist;
        QString answer;
        QString shown;
    };
    const QString logFilter = QStringLiteral("Log files (*.log);;Text files (*.txt);;All files (*.*)");
    const Case cases[] = {
        {"DefFileOpen", "Default Phone Book to load at startup", "Phone Book Database (*.kxd)", "kxd", "", true,
         "/b/f.kxd", "/b/f.kxd"},
        {"WriteADocApp", "Application to launch to write document", "Application (*.exe)", "exe", "", true,
         "/usr/bin/w", "/usr/bin/w"},
        {"NetscapeAdrBook", "Choose Netscape Address Book filename", "Netscape Address Book (*.htm)", "htm",
         "Address.htm", false, "/n/a.htm", "/n/a.htm"},
        {"NetscapeBookMark", "Choose Netscape Bookmarks filename", "Netscape Bookmarks (*.htm)", "htm", "bookmark.htm",
         false, "/n/b.htm", "/n/b.htm"},
        {"EudoraLocation", "Find file named \"EUDORA.EXE\"", "Eudora (Eudora.exe)", "exe", "Eudora.exe", true,
         "/opt/eudora/Eudora.exe", "/opt/eudora/"},
        {"WWWBrowser", "Locate your WWW Browser (IE,Netscape or other)", "Application (*.exe)", "exe", "", true,
         "/usr/bin/b", "/usr/bin/b"},
        {"EMailClient", "Locate your E-Mail Client (Eudora,Pegasus, or other)", "Application (*.exe)", "exe", "", true,
         "/usr/bin/m", "/usr/bin/m"},
        {"CallLogFilename", "Log file for phone calls", logFilter, "log", "", false, "/l/c.log", "/l/c.log"},
        {"GeneralLogFilename", "Log file for general events", logFilter, "log", "", false, "/l/g.log", "/l/g.log"},
    };
    // The log boxes work only while their log is on.
    button("cbCallLog")->setChecked(true);
    button("cbGeneralLog")->setChecked(true);
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // One answer is queued per pass. The second Browse below finds the queue empty, which the
        // form treats as a cancelled chooser.
        dialogs.openRequests.clear();
        dialogs.fileNames = {c.answer};
        control<QAbstractButton>(form, QStringLiteral("btnBrowse") + name)->click();
        ASSERT_EQ(dialogs.openRequests.size(), 1u) << c.name;
        const Dialogs::FileRequest &request = dialogs.openRequests.front();
        EXPECT_EQ(request.title, c.title) << c.name;
        EXPECT_EQ(request.filter, c.filter) << c.name;
        EXPECT_EQ(request.defaultSuffix, c.suffix) << c.name;
        EXPECT_EQ(request.initialName, c.initial) << c.name;
        EXPECT_EQ(request.mustExist, c.mustExist) << c.name;
        QLineEdit *edit = control<QLineEdit>(form, QStringLiteral("ebx") + name);
        EXPECT_EQ(edit->text(), c.shown) << c.name;

        // Cancelling the chooser leaves the box alone; Clear empties it.
        control<QAbstractButton>(form, QStringLiteral("btnBrowse") + name)->click();
        EXPECT_EQ(edit->text(), c.shown) << c.name;
        control<QAbstractButton>(form, QStringLiteral("btnClear") + name)->click();
        EXPECT_TRUE(edit->text().isEmpty()) << c.name;
    }
}

// A chosen font and colour show on the sample box at once and enable Apply. Storing writes them
// into editBoxFont and leaves the other fonts as they were.
TEST_F(PrefFormFixture, AChosenFontShowsOnItsSampleAndIsStored)
{
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    dialogs.fonts = {Dialogs::FontChoice{chosen, QColor(10, 20, 30)}};
    button("btnEditBoxFont")->click();

    auto *sample = box("ebxSampleEditBox");
    EXPECT_EQ(sample->font().family(), "DejaVu Serif");
    EXPECT_EQ(sample->font().pointSize(), 14);
    EXPECT_EQ(sample->palette().color(QPalette::Text), QColor(10, 20, 30));
    EXPECT_TRUE(form.applyEnabled());

    form.storeToSettings();
    EXPECT_EQ(settings.editBoxFont.face, "DejaVu Serif");
    EXPECT_EQ(settings.editBoxFont.points, 14);
    EXPECT_EQ(settings.editBoxFont.style, LiveFont::Bold | LiveFont::Underline);
    // QColor(10, 20, 30) is stored as 0x001E140A: blue 30 (0x1E), green 20 (0x14) and red 10
    // (0x0A) in the low byte.
    EXPECT_EQ(settings.editBoxFont.color, 0x001E140Au);
    // The other fonts were not touched.
    EXPECT_EQ(settings.labelFont.face, "MS Sans Serif");
    EXPECT_EQ(settings.headerFont.style, LiveFont::Italic);
}

// With no font answer queued the font dialog counts as cancelled, so Apply stays disabled and
// storing leaves headerFont unchanged.
TEST_F(PrefFormFixture, ACancelledFontChangesNothing)
{
    const LiveFont before = settings.headerFont;
    button("btnHeaderFont")->click(); // no answer queued: cancelled
    EXPECT_FALSE(form.applyEnabled());
    form.storeToSettings();
    EXPECT_EQ(settings.headerFont, before);
}

// A double click on the sample label opens the font dialog starting from the current label font.
// Red is then stored as 0x000000FF, since red sits in the low byte.
TEST_F(PrefFormFixture, DoubleClickOnTheSampleLabelChangesTheLabelFont)
{
    dialogs.fonts = {Dialogs::FontChoice{QFont(QStringLiteral("DejaVu Sans"), 11), QColor(Qt::red)}};
    auto *label = control<QLabel>(form, QStringLiteral("lblSampleLabel"));
    // The event is sent straight to the label, so the form does not need to be shown on screen.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &click);
    ASSERT_EQ(dialogs.fontRequests.size(), 1u);
    EXPECT_EQ(dialogs.fontRequests.front().font.family(), "MS Sans Serif");
    form.storeToSettings();
    EXPECT_EQ(settings.labelFont.face, "DejaVu Sans");
    EXPECT_EQ(settings.labelFont.color, 0x000000FFu);
}

// The caption starts with a space, and the nine tab captions must appear in this order.
TEST_F(PrefFormFixture, CaptionsAndPages)
{
    EXPECT_EQ(form.windowTitle(), " Preferences");
    auto *tabs = control<QTabWidget>(form, QStringLiteral("tabPreferences"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Startup", "Print and Preview", "Phone and Dialing", "Window", "Tools", "Editing",
                                     "Exporting", "Logging", "Misc"}));
}
