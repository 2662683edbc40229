/*
 * Builds the Phone and Dialing page in three parts: the pager group, the dial prefix group, and a
 * dialer grid that sits straight on the page. Most check boxes and text boxes are bound to
 * TProgramSettings fields through addCheck and bindText. The pager delay is the exception and is
 * copied by hand in loadMore and storeMore. updateEnabling greys out each text box while the check
 * box that governs it is off.
 */
#include "prefs/ui/PrefDialingPage.h"

#include "support/MiscUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PrefDialingPage::PrefDialingPage(QWidget *parent) : PrefPage(parent)
{
    auto *page = new QVBoxLayout(this);

    QGroupBox *pagerGroup = makeGroup(QStringLiteral("Pager"));
    auto *pagerGrid = new QGridLayout(pagerGroup);
    m_pagerActive = addCheck(pagerGroup, QStringLiteral("After dialing pager number,"), QStringLiteral("cbPagerActive"),
                             &TProgramSettings::PagerActive);
    m_pagerWait = new QLabel(QStringLiteral("wait"), pagerGroup);
    m_pagerWait->setObjectName(QStringLiteral("lblPagerWait"));
    m_pagerDelay = makeEdit(pagerGroup, QStringLiteral("ebxPagerDelay"), PagerDelayDigits);
    // The box is only as wide as the text "0000" plus 12 pixels, so it does not stretch across the
    // row.
    m_pagerDelay->setMaximumWidth(m_pagerDelay->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    m_pagerThenDial = new QLabel(QStringLiteral("seconds, and then dial:"), pagerGroup);
    m_pagerThenDial->setObjectName(QStringLiteral("lblPagerThenDial"));
    m_pagerPhone = makeEdit(pagerGroup, QStringLiteral("ebxPagerPhone"), 50);
    bindText(m_pagerPhone, &TProgramSettings::PagerPhone);
    // Row 0 has the pager check box across all four columns; row 1 reads as one sentence: wait,
    // delay, seconds and then dial, phone.
    pagerGrid->addWidget(m_pagerActive, 0, 0, 1, 4);
    pagerGrid->addWidget(m_pagerWait, 1, 0);
    pagerGrid->addWidget(m_pagerDelay, 1, 1);
    pagerGrid->addWidget(m_pagerThenDial, 1, 2);
    pagerGrid->addWidget(m_pagerPhone, 1, 3);
    // Only the phone column grows when the group widens.
    pagerGrid->setColumnStretch(3, 1);
    page->addWidget(pagerGroup);

    QGroupBox *dialGroup = makeGroup(QStringLiteral("Dialing"));
    auto *dialRow = new QHBoxLayout(dialGroup);
    m_dialPrefixActive = addCheck(dialGroup, QStringLiteral("Before dialing any phone number, please dial:"),
                                  QStringLiteral("cbDialPrefixActive"), &TProgramSettings::DialPrefixActive);
    m_dialPrefixActive->setToolTip(
        QStringLiteral("You might need this to access an external phone line (office or long distance company)"));
    m_dialPrefix = makeEdit(dialGroup, QStringLiteral("ebxDialPrefix"), 50);
    m_dialPrefix->setToolTip(QStringLiteral("To dial \"0\" and wait 2 secs, enter \"0,\""));
    bindText(m_dialPrefix, &TProgramSettings::DialPrefix);
    dialRow->addWidget(m_dialPrefixActive);
    dialRow->addWidget(m_dialPrefix, 1);
    page->addWidget(dialGroup);

    // This grid has no group box around it; it is added to the page layout directly, so its
    // controls are parented to the page itself.
    auto *dialer = new QGridLayout;
    m_closeDialer = addCheck(this, QStringLiteral("Close Windows 95 Phone Dialer when exiting DO97"),
                             QStringLiteral("cbCloseDialer"), &TProgramSettings::CloseDialer);
    m_hideDialer = addCheck(this, QStringLiteral("Hide Phone Dialer"), QStringLiteral("cbHidePhDialer"),
                            &TProgramSettings::HidePhDialer);
    m_dialerNameLabel = new QLabel(QStringLiteral("Phone Dialer window name:"), this);
    m_dialerNameLabel->setObjectName(QStringLiteral("lblPhoneDialerName"));
    m_dialerName = makeEdit(this, QStringLiteral("ebxPhoneDialerName"), 50);
    m_dialerName->setToolTip(QStringLiteral("\"Phone Dialer\" for english version for example"));
    bindText(m_dialerName, &TProgramSettings::PhoneDialerName);
    dialer->addWidget(m_closeDialer, 0, 0, 1, 2);
    dialer->addWidget(m_hideDialer, 1, 0, 1, 2);
    dialer->addWidget(m_dialerNameLabel, 2, 0);
    dialer->addWidget(m_dialerName, 2, 1);
    // This check box is not kept in a member, because no enabling rule depends on it.
    dialer->addWidget(addCheck(this, QStringLiteral("Show the \"Choose Dial Prefix\" window before dialing"),
                               QStringLiteral("cbShowDialPrefixes"), &TProgramSettings::ShowDialPrefixes),
                      3, 0, 1, 2);
    dialer->setColumnStretch(1, 1);
    page->addLayout(dialer);
    page->addStretch(1);
}

// Reads only the current check states, so the enabled states stay as they are until this runs
// again.
void PrefDialingPage::updateEnabling()
{
    const bool pager = m_pagerActive->isChecked();
    m_pagerWait->setEnabled(pager);
    m_pagerDelay->setEnabled(pager);
    m_pagerThenDial->setEnabled(pager);
    m_pagerPhone->setEnabled(pager);
    m_dialPrefix->setEnabled(m_dialPrefixActive->isChecked());
    // The window name matters when the dialer is hidden or closed; when both are off, the label
    // and the box are greyed out.
    const bool dialer = m_hideDialer->isChecked() || m_closeDialer->isChecked();
    m_dialerNameLabel->setEnabled(dialer);
    m_dialerName->setEnabled(dialer);
}

void PrefDialingPage::loadMore(const ProgramSettings &settings)
{
    // The delay is shown as a plain decimal, so a delay of 5 shows as "5".
    m_pagerDelay->setText(QString::number(settings.record.PagerDelay));
}

void PrefDialingPage::storeMore(ProgramSettings &settings) const
{
    // DigitsToInt turns the box text back into the stored integer.
    settings.record.PagerDelay = DigitsToInt(m_pagerDelay->text());
}
