/*
 * Runs the program preferences dialog as nine tabbed PrefPage pages that share one settings
 * record. Loading fills every page, then refreshes enabling and disables Apply. A change from any
 * watched control, or any page's changed signal, enables Apply and reruns enabling on all pages.
 * Apply stores every page, clears the spare fields, then calls the save callback.
 */
#include "prefs/ui/TPrefForm.h"

#include "prefs/ui/PrefButtons.h"
#include "prefs/ui/PrefChangeWatch.h"
#include "prefs/ui/PrefCheckPage.h"
#include "prefs/ui/PrefDialingPage.h"
#include "prefs/ui/PrefEditingPage.h"
#include "prefs/ui/PrefExportingPage.h"
#include "prefs/ui/PrefLoggingPage.h"
#include "prefs/ui/PrefPrintPage.h"
#include "prefs/ui/PrefStartupPage.h"
#include "prefs/ui/PrefToolsPage.h"
#include "prefs/ProgramSettings.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The Window and Misc pages hold only check boxes, each listed with its caption, object name and
// settings field.
PrefCheckPage *windowPage()
{
    auto *page = new PrefCheckPage;
    page->addGroup(QStringLiteral("Window status"),
                   QStringLiteral("When checked, DO97 will appear at the same place and size as last time"),
                   {{"Save window state and restore it at start-up", "cbWinSavePos", &TProgramSettings::WinSavePos},
                    {"Start Telvane 97 as minimized", "cbStartMinimized", &TProgramSettings::StartMinimized}});
    page->addGroup(QStringLiteral("Splash Screen"), QString(),
                   {{"Show splash screen at start-up", "cbShowSplash", &TProgramSettings::ShowSplash}});
    return page;
}

PrefCheckPage *miscPage()
{
    auto *page = new PrefCheckPage;
    page->addGroup(QStringLiteral("Saving"), QString(),
                   {{"Keep a back-up file when saving a Phone Book (extension: \".BAK\")", "cbCreateBackup",
                     &TProgramSettings::CreateBackup}});
    return page;
}

} // namespace

TPrefForm::TPrefForm(ProgramSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_tabs(new QTabWidget(this)),
      m_buttons(new PrefButtons(this, [this] { apply(); }))
{
    setObjectName(QStringLiteral("PrefForm"));
    setWindowTitle(QStringLiteral(" Preferences"));
    setModal(true);
    m_tabs->setObjectName(QStringLiteral("tabPreferences"));

    addPage(new PrefStartupPage, QStringLiteral("Startup"));
    addPage(new PrefPrintPage, QStringLiteral("Print and Preview"));
    addPage(new PrefDialingPage, QStringLiteral("Phone and Dialing"));
    addPage(windowPage(), QStringLiteral("Window"));
    addPage(new PrefToolsPage, QStringLiteral("Tools"));
    addPage(new PrefEditingPage, QStringLiteral("Editing"));
    addPage(new PrefExportingPage, QStringLiteral("Exporting"));
    addPage(new PrefLoggingPage, QStringLiteral("Logging"));
    addPage(miscPage(), QStringLiteral("Misc"));
    PrefChangeWatch::watch(m_tabs, this, [this] { controlChanged(); });

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_tabs, 1);
    column->addWidget(m_buttons);
    // Every page caption stays in sight instead of behind scroll arrows.
    setMinimumWidth(m_tabs->tabBar()->sizeHint().width() + 2 * column->contentsMargins().left() + 8);
}

void TPrefForm::addPage(PrefPage *page, const QString &caption)
{
    m_pages.push_back(page);
    m_tabs->addTab(page, caption);
    // Pages raise changed for edits that the control watch cannot see, and these take the same
    // path as a watched change.
    connect(page, &PrefPage::changed, this, &TPrefForm::controlChanged);
}

void TPrefForm::loadFromSettings()
{
    m_loading = true;
    for (PrefPage *page : m_pages)
        page->load(m_settings);
    // Enabling runs once, after every page is loaded, since a page's dependent controls can rely
    // on values that loadMore sets.
    m_loading = false;
    updateEnabling();
    m_buttons->setApplyEnabled(false);
}

void TPrefForm::storeToSettings()
{
    for (const PrefPage *page : m_pages)
        page->store(m_settings);
    // The spare fields are zeroed after the pages store, so they are written as 0 whatever the
    // record held.
    m_settings.record.Spare1 = 0;
    m_settings.record.Spare2 = 0;
}

void TPrefForm::setSaveCallback(std::function<void()> save)
{
    m_save = std::move(save);
}

bool TPrefForm::applyEnabled() const
{
    return m_buttons->applyEnabled();
}

void TPrefForm::controlChanged()
{
    // Changes raised during loadFromSettings neither enable Apply nor rerun enabling.
    if (m_loading)
        return;
    m_buttons->setApplyEnabled(true);
    updateEnabling();
}

void TPrefForm::updateEnabling()
{
    // Each page settles its own dependent controls; the base version does nothing.
    for (PrefPage *page : m_pages)
        page->updateEnabling();
}

void TPrefForm::apply()
{
    storeToSettings();
    // Without a callback, Apply only changes the record in memory.
    if (m_save)
        m_save();
}
