/*
 * Runs the phone book preferences dialog as tabs of KXDPrefPage pages, which all load from and
 * store to one preferences record. Apply starts disabled after loading and is enabled by any
 * watched control change; it then stores every page before calling the save callback. The flag
 * names from the Attributes page are copied as captions onto the personal entry page.
 */
#include "prefs/ui/TKXDPrefForm.h"

#include "prefs/ui/KXDPrefAttributesPage.h"
#include "prefs/ui/KXDPrefEntryPage.h"
#include "prefs/ui/KXDPrefEnvelopesPage.h"
#include "prefs/ui/KXDPrefInfoPage.h"
#include "prefs/ui/KXDPrefPrintingPage.h"
#include "prefs/ui/PrefButtons.h"
#include "prefs/ui/PrefChangeWatch.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TKXDPrefForm::TKXDPrefForm(TBookPreferences &prefs, Protection &protection, EntryList &book, QWidget *parent)
    : QDialog(parent), m_prefs(prefs), m_tabs(new QTabWidget(this)),
      m_buttons(new PrefButtons(this, [this] { apply(); })),
      m_personal(new KXDPrefEntryPage(KXDPrefEntryPage::Part::Personal)), m_attributes(new KXDPrefAttributesPage)
{
    setObjectName(QStringLiteral("KXDPrefForm"));
    setWindowTitle(QStringLiteral(" Phone Book Database Preferences"));
    setModal(true);
    m_tabs->setObjectName(QStringLiteral("tabBookPreferences"));

    addPage(new KXDPrefInfoPage(protection, book), QStringLiteral("Information"));
    addPage(m_personal, QStringLiteral("Default Entry (1)"));
    addPage(new KXDPrefEntryPage(KXDPrefEntryPage::Part::Business), QStringLiteral("Default Entry (2)"));
    addPage(m_attributes, QStringLiteral("Attributes"));
    addPage(new KXDPrefPrintingPage, QStringLiteral("Printing"));
    addPage(new KXDPrefEnvelopesPage, QStringLiteral("Envelopes"));
    PrefChangeWatch::watch(m_tabs, this, [this] { controlChanged(); });
    // Switching tabs copies the flag names again, so names edited on Attributes show on the
    // personal page when it is opened.
    connect(m_tabs, &QTabWidget::currentChanged, this, &TKXDPrefForm::captionDefaultFlags);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_tabs, 1);
    column->addWidget(m_buttons);
    // Every page caption stays in sight instead of behind scroll arrows.
    setMinimumWidth(m_tabs->tabBar()->sizeHint().width() + 2 * column->contentsMargins().left() + 8);
}

void TKXDPrefForm::addPage(KXDPrefPage *page, const QString &caption)
{
    m_pages.push_back(page);
    m_tabs->addTab(page, caption);
}

void TKXDPrefForm::loadFromPreferences()
{
    // m_loading makes controlChanged ignore the changes that the loads themselves raise.
    m_loading = true;
    for (KXDPrefPage *page : m_pages)
        page->load(m_prefs);
    // Captions are copied only after every page has loaded, so the personal page shows the stored
    // names.
    captionDefaultFlags();
    m_loading = false;
    m_buttons->setApplyEnabled(false);
}

void TKXDPrefForm::storeToPreferences()
{
    for (const KXDPrefPage *page : m_pages)
        page->store(m_prefs);
}

void TKXDPrefForm::setSaveCallback(std::function<void()> save)
{
    m_save = std::move(save);
}

bool TKXDPrefForm::applyEnabled() const
{
    return m_buttons->applyEnabled();
}

void TKXDPrefForm::controlChanged()
{
    if (!m_loading)
        m_buttons->setApplyEnabled(true);
}

void TKXDPrefForm::captionDefaultFlags()
{
    m_personal->setFlagCaptions(m_attributes->flagNames());
}

void TKXDPrefForm::apply()
{
    storeToPreferences();
    // Without a callback, Apply only updates the record.
    if (m_save)
        m_save();
}
