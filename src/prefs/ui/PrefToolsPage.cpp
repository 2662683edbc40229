/*
 * Builds the tools page: three program file boxes bound as plain text fields, the birthday
 * reminder checks and days box, and labels that explain blank entries. The two checks are bound by
 * addCheck, and the days count goes through loadMore and storeMore as a number. updateEnabling
 * greys out the days box and the on-the-day check while the reminder is off.
 */
#include "prefs/ui/PrefToolsPage.h"

#include "prefs/ui/PrefChangeWatch.h"
#include "prefs/ui/PrefFileBox.h"
#include "support/MiscUtils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// All three program boxes share these chooser settings and differ only in name and title.
PrefFileBox *programBox(const QString &name, const QString &title, QWidget *parent)
{
    return new PrefFileBox(name,
                           {title, QStringLiteral("Application|*.exe"), QStringLiteral("exe"), QString(),
                            PrefFileBox::Choose::ExistingFile},
                           parent);
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

PrefToolsPage::PrefToolsPage(QWidget *parent) : PrefPage(parent)
{
    auto *page = new QVBoxLayout(this);

    QGroupBox *docGroup = makeGroup(QStringLiteral("Application to launch on \"Write a Document\""));
    PrefFileBox *docBox =
        programBox(QStringLiteral("WriteADocApp"), QStringLiteral("Application to launch to write document"), docGroup);
    // This is bound with bindText, so the program path is stored as the field's text, capped at
    // the field's capacity.
    bindText(docBox->edit(), &TProgramSettings::WriteADocApp);
    (new QVBoxLayout(docGroup))->addWidget(docBox);
    page->addWidget(docGroup);

    QGroupBox *birthdayGroup = makeGroup(QStringLiteral("Birthday checking"));
    auto *birthdayColumn = new QVBoxLayout(birthdayGroup);
    m_reminder = addCheck(birthdayGroup, QStringLiteral("Remind me of upcoming birthday"),
                          QStringLiteral("cbBDayReminder"), &TProgramSettings::BDayReminder);
    m_onTheDay = addCheck(birthdayGroup, QStringLiteral("Remind me on the birthday date too"),
                          QStringLiteral("cbBDayToday"), &TProgramSettings::BDayToday);
    // These two only move the enabling; they do not count as a change for Apply.
    PrefChangeWatch::markNoApply(m_reminder);
    PrefChangeWatch::markNoApply(m_onTheDay);
    // The reminder check drives enabling directly, so the dependent controls follow it as soon as
    // it is clicked.
    connect(m_reminder, &QCheckBox::toggled, this, &PrefToolsPage::updateEnabling);
    // DaysDigits allows at most three digits, which means up to 999 days.
    m_days = makeEdit(birthdayGroup, QStringLiteral("ebxBDayDaysBefore"), DaysDigits);
    // The width fits five zero digits plus 12 pixels of margin.
    m_days->setMaximumWidth(m_days->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // When an edit is finished, the box is rewritten with the number that storeMore would read
    // from it.
    connect(m_days, &QLineEdit::editingFinished, this, &PrefToolsPage::reformatDays);
    auto *daysRow = new QHBoxLayout;
    daysRow->addWidget(new QLabel(QStringLiteral("Remind me "), birthdayGroup));
    daysRow->addWidget(m_days);
    daysRow->addWidget(new QLabel(QStringLiteral("day(s) before birthday"), birthdayGroup));
    daysRow->addStretch(1);
    birthdayColumn->addWidget(m_reminder);
    birthdayColumn->addLayout(daysRow);
    birthdayColumn->addWidget(m_onTheDay);
    page->addWidget(birthdayGroup);

    QGroupBox *webGroup = makeGroup(QStringLiteral("WWW Browser and E-Mail Client"));
    auto *webColumn = new QVBoxLayout(webGroup);
    PrefFileBox *browser = programBox(QStringLiteral("WWWBrowser"),
                                      QStringLiteral("Locate your WWW Browser (IE,Netscape or other)"), webGroup);
    PrefFileBox *mail = programBox(QStringLiteral("EMailClient"),
                                   QStringLiteral("Locate your E-Mail Client (Eudora,Pegasus, or other)"), webGroup);
    bindText(browser->edit(), &TProgramSettings::WWWBrowser);
    bindText(mail->edit(), &TProgramSettings::EMailClient);
    webColumn->addWidget(
        wrappedLabel(QStringLiteral("WWW Browser (blank will launch default browser, if set)"), webGroup));
    webColumn->addWidget(browser);
    webColumn->addWidget(
        wrappedLabel(QStringLiteral("E-Mail Client (blank will launch default client, if set). Append any parameters "
                                    "needed to write an e-mail. Example: \"netscape.exe -mail mailto:\""),
                     webGroup));
    webColumn->addWidget(mail);
    page->addWidget(webGroup);
    page->addStretch(1);
}

void PrefToolsPage::updateEnabling()
{
    // Both controls follow the reminder check alone; the on-the-day check keeps its own checked
    // state while greyed out.
    const bool reminder = m_reminder->isChecked();
    m_days->setEnabled(reminder);
    m_onTheDay->setEnabled(reminder);
}

void PrefToolsPage::loadMore(const ProgramSettings &settings)
{
    // The stored count is shown in plain decimal, with no padding.
    m_days->setText(QString::number(settings.record.BDayDaysBefore));
}

void PrefToolsPage::storeMore(ProgramSettings &settings) const
{
    // The count is converted with DigitsToInt, the same call reformatDays uses, so what the box
    // shows after editing is what gets stored.
    settings.record.BDayDaysBefore = DigitsToInt(m_days->text());
}

void PrefToolsPage::reformatDays()
{
    m_days->setText(QString::number(DigitsToInt(m_days->text())));
}
