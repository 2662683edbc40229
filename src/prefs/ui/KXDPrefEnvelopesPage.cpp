/*
 * Edits the personal and business return addresses, each in its own memo. A stored address is a
 * fixed array of ShortString lines, and loadLines and storeLines convert it to and from the memo's
 * list of lines.
 */
#include "prefs/ui/KXDPrefEnvelopesPage.h"

#include "prefs/ui/PrefMemoBox.h"
#include "prefs/TBookPreferences.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using AddressLines = ShortString<80>[TBookPreferences::AddressLines];

// The group is created without a parent and becomes the page's child when it is added to the
// layout. The minimum height fits every address line plus 12 pixels: with 16-pixel lines and eight
// lines, that is 140.
PrefMemoBox *addMemo(QVBoxLayout *page, const QString &title, const QString &kind, const QString &name)
{
    auto *group = new QGroupBox(title);
    auto *column = new QVBoxLayout(group);
    auto *text = new QLabel(QStringLiteral("Enter your address as it will be printed on %1 envelopes (max: 8 lines "
                                           "of 80 characters)")
                                .arg(kind),
                            group);
    text->setWordWrap(true);
    auto *memo = new PrefMemoBox(name, KXDPrefEnvelopesPage::MemoLength, group);
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * TBookPreferences::AddressLines + 12);
    column->addWidget(text);
    column->addWidget(memo);
    page->addWidget(group);
    return memo;
}

// Every stored line is passed on, including empty ones, so the memo shows the full fixed number of
// lines.
void loadLines(PrefMemoBox *memo, const AddressLines &lines)
{
    QStringList texts;
    for (const auto &line : lines)
        texts << line.text();
    memo->setLines(texts);
}

// Lines past the eighth are dropped; missing ones are stored empty.
void storeLines(const PrefMemoBox *memo, AddressLines &lines)
{
    const QStringList texts = memo->lines();
    for (int i = 0; i < TBookPreferences::AddressLines; ++i)
        lines[i].setText(texts.value(i));
}

} // namespace

KXDPrefEnvelopesPage::KXDPrefEnvelopesPage(QWidget *parent) : KXDPrefPage(parent)
{
    auto *page = new QVBoxLayout(this);
    m_personal = addMemo(page, QStringLiteral("Your address for personal envelopes"), QStringLiteral("personal"),
                         QStringLiteral("ebxPersAddress"));
    m_business = addMemo(page, QStringLiteral("Your address for business envelopes"), QStringLiteral("business"),
                         QStringLiteral("ebxBusAddress"));
    page->addStretch(1);
}

// Personal and business addresses go to separate fields, and store writes them back in the same
// pairing.
void KXDPrefEnvelopesPage::load(const TBookPreferences &prefs)
{
    loadLines(m_personal, prefs.PersAddress);
    loadLines(m_business, prefs.BusAddress);
}

void KXDPrefEnvelopesPage::store(TBookPreferences &prefs) const
{
    storeLines(m_personal, prefs.PersAddress);
    storeLines(m_business, prefs.BusAddress);
}
