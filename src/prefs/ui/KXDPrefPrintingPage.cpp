/*
 * Lays out the Printing page as one group holding the phone book title box, then copies the title
 * between that box and the book preferences: load puts PhoneBookTitle's text into the box and
 * store writes the box's text back.
 */
#include "prefs/ui/KXDPrefPrintingPage.h"

#include "prefs/TBookPreferences.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

KXDPrefPrintingPage::KXDPrefPrintingPage(QWidget *parent) : KXDPrefPage(parent)
{
    auto *page = new QVBoxLayout(this);
    QGroupBox *group = makeGroup(QStringLiteral("Phone books naming"));
    m_title = makeEdit(group, QStringLiteral("ebxPhoneBookTitle"), TitleLength);
    (new QFormLayout(group))->addRow(QStringLiteral("Phone Book Title:"), m_title);
    page->addWidget(group);
    page->addStretch(1);
}

void KXDPrefPrintingPage::load(const TBookPreferences &prefs)
{
    m_title->setText(prefs.PhoneBookTitle.text());
}

void KXDPrefPrintingPage::store(TBookPreferences &prefs) const
{
    prefs.PhoneBookTitle.setText(m_title->text());
}
