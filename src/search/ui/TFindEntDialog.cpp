/*
 * Builds the find dialog: two text fields, the origin radios, a quick preview box, eleven preset
 * radios and thirty field boxes, and buttons that end it with the Result codes. Presets and boxes
 * keep each other in step: choosing a preset checks its boxes, and clicking a box turns the preset
 * to Custom. m_changing stops each handler from reacting to changes the other makes. setMode
 * switches the same controls between Find and Replace.
 */
#include "search/ui/TFindEntDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Boxes fill columns of ten: 0–9 go in column 0, 10–19 in column 1 and 20–29 in column 2, so box
// 13 sits at row 3, column 1.
constexpr int kBoxRows = 10;

} // namespace

TFindEntDialog::TFindEntDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFindEntDialog"));
    setWindowTitle(QStringLiteral(" Find an occurence in phone book"));

    auto *texts = new QGridLayout;
    auto *searchLabel = new QLabel(QStringLiteral("Search for string:"), this);
    m_searchFor = new QLineEdit(this);
    m_searchFor->setObjectName(QStringLiteral("SearchFor"));
    searchLabel->setBuddy(m_searchFor);
    m_replaceLabel = new QLabel(QStringLiteral("Replace by string:"), this);
    m_replaceLabel->setObjectName(QStringLiteral("lblReplaceBy"));
    m_replaceBy = new QLineEdit(this);
    m_replaceBy->setObjectName(QStringLiteral("ReplaceBy"));
    texts->addWidget(searchLabel, 0, 0);
    texts->addWidget(m_searchFor, 0, 1);
    texts->addWidget(m_replaceLabel, 1, 0);
    texts->addWidget(m_replaceBy, 1, 1);

    auto *options = new QGroupBox(QStringLiteral("Search options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    m_fromBeginning = new QRadioButton(QStringLiteral("Search from beginning"), options);
    m_fromBeginning->setObjectName(QStringLiteral("rbFromBeginning"));
    m_fromBeginning->setChecked(true);
    m_fromCurrent = new QRadioButton(QStringLiteral("Search from current position"), options);
    m_fromCurrent->setObjectName(QStringLiteral("rbFromCurrent"));
    m_quickPreview = new QCheckBox(QStringLiteral("Use Quick Preview (this will list all matching entries)"), options);
    m_quickPreview->setObjectName(QStringLiteral("cbQuickPreview"));
    optionsLayout->addWidget(m_fromBeginning);
    optionsLayout->addWidget(m_fromCurrent);
    optionsLayout->addWidget(m_quickPreview);

    auto *presets = new QGroupBox(QStringLiteral("Presets"), this);
    presets->setObjectName(QStringLiteral("rgPresets"));
    auto *presetLayout = new QVBoxLayout(presets);
    m_presets = new QButtonGroup(this);
    for (int i = 0; i < SearchBoxes::PresetCount; ++i) {
        auto *radio = new QRadioButton(SearchBoxes::presetCaption(static_cast<SearchBoxes::Preset>(i)), presets);
        // Each radio's id is its Preset value, so checkedId() converts straight back to a Preset.
        radio->setObjectName(QStringLiteral("rbPreset%1").arg(i));
        m_presets->addButton(radio, i);
        presetLayout->addWidget(radio);
    }
    presetLayout->addStretch();

    auto *fields = new QGroupBox(QStringLiteral("Fields to include in search"), this);
    auto *fieldLayout = new QGridLayout(fields);
    for (int i = 0; i < SearchBoxes::Count; ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(SearchBoxes::all()[static_cast<size_t>(i)].caption), fields);
        // Object names count from 1, so box 0 is cbSearchIn1.
        box->setObjectName(QStringLiteral("cbSearchIn%1").arg(i + 1));
        // Every box starts checked, which matches the All preset chosen at the end of the
        // constructor.
        box->setChecked(true);
        fieldLayout->addWidget(box, i % kBoxRows, i / kBoxRows);
        connect(box, &QCheckBox::clicked, this, &TFindEntDialog::boxClicked);
        m_boxes[static_cast<size_t>(i)] = box;
    }

    m_confirm = new QPushButton(QStringLiteral("&Find"), this);
    m_confirm->setObjectName(QStringLiteral("btnFind"));
    m_confirm->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    m_replaceAll = new QPushButton(QStringLiteral("Replace &all"), this);
    m_replaceAll->setObjectName(QStringLiteral("btnReplaceAll"));
    // Each button ends the dialog with its Result code, which the caller reads as the exec()
    // result.
    connect(m_confirm, &QPushButton::clicked, this, [this] { done(Confirmed); });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { done(ReplaceAll); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(Cancelled); });

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_confirm);
    buttons->addWidget(cancel);
    buttons->addWidget(m_replaceAll);
    buttons->addStretch();

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(texts);
    left->addWidget(options);
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(presets);
    bottom->addWidget(fields, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    connect(m_presets, &QButtonGroup::idClicked, this, &TFindEntDialog::presetChosen);
    choosePreset(SearchBoxes::Preset::All);
    setMode(Mode::Find);
}

// Replace mode enables the replacement field, renames the confirm button and shows Replace all,
// and it hides quick preview. quickPreview() also answers false outside Find, so a box left
// checked from Find has no effect.
void TFindEntDialog::setMode(Mode mode)
{
    m_mode = mode;
    const bool replace = mode == Mode::Replace;
    m_replaceLabel->setEnabled(replace);
    m_replaceBy->setEnabled(replace);
    m_confirm->setText(replace ? QStringLiteral("&Replace") : QStringLiteral("&Find"));
    m_replaceAll->setEnabled(replace);
    m_replaceAll->setVisible(replace);
    m_quickPreview->setVisible(!replace);
    m_searchFor->setFocus();
}

QString TFindEntDialog::searchText() const
{
    return m_searchFor->text();
}

QString TFindEntDialog::replacement() const
{
    return m_replaceBy->text();
}

SearchBoxes::Set TFindEntDialog::boxes() const
{
    SearchBoxes::Set set;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        set.set(i, m_boxes[i]->isChecked());
    return set;
}

// Checks the boxes first, then compares them with the current preset's boxes. A difference, e.g.
// the Name preset with one extra box, moves the radio to Custom, and Custom itself is left alone.
// Calling setChecked in code raises no clicked signal, so boxClicked does not run here.
void TFindEntDialog::setBoxes(const SearchBoxes::Set &boxes)
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(boxes.test(i));
    const std::optional<SearchBoxes::Set> presetBoxes = SearchBoxes::presetBoxes(preset());
    if (presetBoxes && *presetBoxes != boxes)
        m_presets->button(static_cast<int>(SearchBoxes::Preset::Custom))->setChecked(true);
}

bool TFindEntDialog::fromBeginning() const
{
    return m_fromBeginning->isChecked();
}

void TFindEntDialog::setFromBeginning(bool fromBeginning)
{
    (fromBeginning ? m_fromBeginning : m_fromCurrent)->setChecked(true);
}

bool TFindEntDialog::quickPreview() const
{
    return m_mode == Mode::Find && m_quickPreview->isChecked();
}

SearchBoxes::Preset TFindEntDialog::preset() const
{
    // checkedId() is -1 when no radio is checked; max turns that into 0, the All preset.
    return static_cast<SearchBoxes::Preset>(std::max(m_presets->checkedId(), 0));
}

void TFindEntDialog::choosePreset(SearchBoxes::Preset preset)
{
    // Checking a radio in code raises no idClicked signal, so presetChosen is called directly to
    // apply the boxes.
    m_presets->button(static_cast<int>(preset))->setChecked(true);
    presetChosen(static_cast<int>(preset));
}

void TFindEntDialog::presetChosen(int preset)
{
    if (m_changing)
        return;
    m_changing = true;
    // Custom yields no set, so choosing it leaves the boxes as they are.
    if (const std::optional<SearchBoxes::Set> boxes =
            SearchBoxes::presetBoxes(static_cast<SearchBoxes::Preset>(preset))) {
        for (size_t i = 0; i < m_boxes.size(); ++i)
            m_boxes[i]->setChecked(boxes->test(i));
    }
    m_changing = false;
    m_searchFor->setFocus();
}

// Any click on a box by the user moves the preset to Custom, even when the boxes then equal some
// preset's.
void TFindEntDialog::boxClicked()
{
    if (m_changing)
        return;
    m_changing = true;
    m_presets->button(static_cast<int>(SearchBoxes::Preset::Custom))->setChecked(true);
    m_changing = false;
    m_searchFor->setFocus();
}
