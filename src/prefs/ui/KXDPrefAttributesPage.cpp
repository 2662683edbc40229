/*
 * Shows one line edit for each user flag's name. load and store copy those names between the edits
 * and the book preferences, and flagNames returns them so another page can use them as captions.
 */
#include "prefs/ui/KXDPrefAttributesPage.h"

#include "prefs/TBookPreferences.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

KXDPrefAttributesPage::KXDPrefAttributesPage(QWidget *parent) : KXDPrefPage(parent)
{
    auto *page = new QVBoxLayout(this);
    QGroupBox *group = makeGroup(QStringLiteral("Enter the names of your attributes"));
    auto *form = new QFormLayout(group);
    // Object names and row captions count from 1 ("ebxFlagName1", "Flag #1:"), while m_names
    // counts from 0.
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i) {
        QLineEdit *box = makeEdit(group, QStringLiteral("ebxFlagName%1").arg(i + 1), NameLength);
        form->addRow(QStringLiteral("Flag #%1:").arg(i + 1), box);
        m_names[static_cast<size_t>(i)] = box;
    }
    auto *text = new QLabel(
        QStringLiteral("These are attributes that you can check or uncheck in the \"Supplementary Information\" panel. "
                       "You could, for example, make attributes like 'Friend', 'Contact', 'Family', 'Work', "
                       "'Relation' ..."),
        group);
    text->setWordWrap(true);
    form->addRow(text);
    page->addWidget(group);
    page->addStretch(1);
}

void KXDPrefAttributesPage::load(const TBookPreferences &prefs)
{
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        m_names[static_cast<size_t>(i)]->setText(prefs.flagName(i + 1));
}

void KXDPrefAttributesPage::store(TBookPreferences &prefs) const
{
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        prefs.FlagNames[i].setText(m_names[static_cast<size_t>(i)]->text());
}

// This walks the whole m_names array in order. KXDPrefEntryPage::setFlagCaptions reads the list by
// the same 0-based index.
QStringList KXDPrefAttributesPage::flagNames() const
{
    QStringList names;
    for (const QLineEdit *box : m_names)
        names << box->text();
    return names;
}
