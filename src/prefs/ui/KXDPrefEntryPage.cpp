/*
 * Shows two pages of default values for new entries, chosen by Part. Both pages place field boxes
 * in two KXDPrefFieldBoxes columns. Only the Personal page also builds the sex radios and the flag
 * check boxes. Because of that, load, store and setFlagCaptions return early for Business before
 * touching m_sex or m_flags, which stay null there.
 */
#include "prefs/ui/KXDPrefEntryPage.h"

#include "prefs/FlagCaption.h"
#include "prefs/ui/PrefCodeRadios.h"
#include "prefs/TBookPreferences.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// These are the codes stored in TPhoneBookEntry::Sex. PrefCodeRadios ties each button to one of
// them.
constexpr int SexMale = 1;
constexpr int SexFemale = 2;
constexpr int SexNotApplicable = 3;
// Flag i goes to row i / 4 and column i % 4. For example, flag index 5 lands at row 1, column 1,
// and twelve flags fill three rows.
constexpr int FlagColumns = 4;

// makeGroup shows this text as the group's tooltip.
const QString Hint = QStringLiteral("All the values here will be the default when you do \"Add an entry\" ...");

} // namespace

KXDPrefEntryPage::KXDPrefEntryPage(Part part, QWidget *parent) : KXDPrefPage(parent), m_part(part)
{
    auto *page = new QVBoxLayout(this);
    QGroupBox *group =
        makeGroup(part == Part::Personal ? QStringLiteral(" Default values for new entries (part 1 of 2)")
                                         : QStringLiteral(" Default values for new entries (part 2 of 2)"),
                  Hint);
    page->addWidget(group);
    if (part == Part::Personal)
        buildPersonal(group);
    else
        buildBusiness(group);
}

KXDPrefEntryPage::~KXDPrefEntryPage() = default;

// m_left and m_right are only created here, so every build function has to call this before load
// or store can run. The page owns the two KXDPrefFieldBoxes, and the grid owns their form layouts.
QGridLayout *KXDPrefEntryPage::makeColumns(QWidget *group)
{
    auto *grid = new QGridLayout(group);
    auto *leftForm = new QFormLayout;
    auto *rightForm = new QFormLayout;
    grid->addLayout(leftForm, 0, 0, Qt::AlignTop);
    grid->addLayout(rightForm, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    m_left = std::make_unique<KXDPrefFieldBoxes>(leftForm);
    m_right = std::make_unique<KXDPrefFieldBoxes>(rightForm);
    return grid;
}

// Rows appear in the order they are added. The sex row sits between Title and LastName because it
// goes into the same left form between those two add calls.
void KXDPrefEntryPage::buildPersonal(QWidget *group)
{
    QGridLayout *grid = makeColumns(group);
    QFormLayout *leftForm = m_left->form();

    m_left->add(FieldId::Title);
    m_sex = new PrefCodeRadios(this);
    auto *sexRow = new QHBoxLayout;
    const struct
    {
        const char *caption;
        const char *name;
        int code;
    } sexes[] = {{"M", "rbDefSexM", SexMale}, {"F", "rbDefSexF", SexFemale}, {"n/a", "rbDefSexNA", SexNotApplicable}};
    for (const auto &sex : sexes) {
        auto *button = new QRadioButton(QString::fromLatin1(sex.caption), group);
        button->setObjectName(QString::fromLatin1(sex.name));
        m_sex->add(button, sex.code);
        sexRow->addWidget(button);
    }
    sexRow->addStretch(1);
    leftForm->addRow(QStringLiteral("Sex:"), sexRow);
    m_left->add(FieldId::LastName);
    m_left->add(FieldId::FirstName);
    m_left->add(FieldId::Street1);
    m_left->add(FieldId::Street2);
    m_left->add(FieldId::Town);
    m_left->add(FieldId::Province);
    m_left->add(FieldId::PostalCode);
    m_left->add(FieldId::Country);

    m_right->add(FieldId::Phone1, QStringLiteral("Personal 1:"));
    m_right->add(FieldId::Phone2, QStringLiteral("Personal 2:"));
    m_right->add(FieldId::Fax);
    m_right->add(FieldId::WorkPhone);
    m_right->add(FieldId::Cellular);
    m_right->add(FieldId::Pager);
    m_right->add(FieldId::EMail);
    m_right->add(FieldId::WebSite);
    m_right->add(FieldId::Birthday);
    m_right->add(FieldId::Comment);

    // The flag grid takes row 1 across both columns. The stretch on row 2 keeps the content pushed
    // to the top.
    auto *flagGrid = new QGridLayout;
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i) {
        auto *box = new QCheckBox(group);
        box->setObjectName(QStringLiteral("cbDefFlag%1").arg(i + 1));
        flagGrid->addWidget(box, i / FlagColumns, i % FlagColumns);
        m_flags[static_cast<size_t>(i)] = box;
    }
    grid->addLayout(flagGrid, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
}

// No sex row and no flags are built here, so m_sex and m_flags stay null for this part.
void KXDPrefEntryPage::buildBusiness(QWidget *group)
{
    QGridLayout *grid = makeColumns(group);

    m_left->add(FieldId::Profession);
    m_left->add(FieldId::CieName);
    m_left->add(FieldId::CieStreet1);
    m_left->add(FieldId::CieStreet2);
    m_left->add(FieldId::CieTown);
    m_left->add(FieldId::CieProvince);
    m_left->add(FieldId::CiePostalCode);
    m_left->add(FieldId::CieCountry);

    m_right->add(FieldId::CiePhone);
    m_right->add(FieldId::CieFax);
    m_right->add(FieldId::CieEMail);
    m_right->add(FieldId::CieWebSite);
    m_right->add(FieldId::CieComment);
    // Row 1 stretches so the two columns stay at the top.
    grid->setRowStretch(1, 1);
}

void KXDPrefEntryPage::load(const TBookPreferences &prefs)
{
    const TPhoneBookEntry &entry = prefs.DefaultEntry;
    m_left->load(entry);
    m_right->load(entry);
    if (m_part != Part::Personal)
        return;
    // Only 1 and 2 check a button; "n/a" stands for every other value.
    m_sex->setCode(entry.Sex == SexMale || entry.Sex == SexFemale ? entry.Sex : SexNotApplicable);
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        m_flags[static_cast<size_t>(i)]->setChecked(entry.flag(i));
}

void KXDPrefEntryPage::store(TBookPreferences &prefs) const
{
    TPhoneBookEntry &entry = prefs.DefaultEntry;
    m_left->store(entry);
    m_right->store(entry);
    if (m_part != Part::Personal)
        return;
    // Any code other than 1 or 2 is stored as 3, so the entry only ever gets 1, 2 or 3.
    const int sex = m_sex->code(SexNotApplicable);
    entry.Sex = sex == SexMale || sex == SexFemale ? sex : SexNotApplicable;
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        entry.setFlag(i, m_flags[static_cast<size_t>(i)]->isChecked());
}

// names.value(i) gives an empty string past the end of the list, so a short list leaves the later
// boxes with the caption for an empty name.
void KXDPrefEntryPage::setFlagCaptions(const QStringList &names)
{
    if (m_part != Part::Personal)
        return;
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i) {
        const FlagCaption caption = FlagCaption::forName(names.value(i));
        QCheckBox *box = m_flags[static_cast<size_t>(i)];
        box->setText(caption.text);
        box->setEnabled(caption.enabled);
    }
}
