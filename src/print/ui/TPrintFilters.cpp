/*
 * The printing-filters dialog offers an enable/disable choice, FlagCount attribute check boxes
 * named from flagNames, and Select All, None and Inverse buttons. filter() reads the widgets into
 * a PrintFilter. The check boxes, their label and the select buttons are enabled only while Enable
 * filters is checked. Next accepts only when the resulting filter reports a checked attribute;
 * otherwise it tells the user and rejects, which callers take as a cancel.
 */
#include "print/ui/TPrintFilters.h"

#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPrintFilters::TPrintFilters(const QStringList &flagNames, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPrintFilters"));
    setWindowTitle(QStringLiteral(" Printing filters"));
    auto *layout = new QVBoxLayout(this);
    m_disable = new QRadioButton(QStringLiteral("Disable filters"), this);
    m_disable->setObjectName(QStringLiteral("rbDisableFilters"));
    m_enable = new QRadioButton(QStringLiteral("Enable filters"), this);
    m_enable->setObjectName(QStringLiteral("rbEnableFilters"));
    m_disable->setChecked(true);
    m_label = new QLabel(QStringLiteral("Print only those entries that match these attributes:"), this);
    layout->addWidget(m_disable);
    layout->addWidget(m_enable);
    layout->addWidget(m_label);

    auto *grid = new QGridLayout;
    for (int i = 0; i < PrintFilter::FlagCount; ++i) {
        // QStringList::value gives an empty string past the end of the list, so a missing name
        // gives a hidden box that still starts checked.
        auto *box = new QCheckBox(flagNames.value(i), this);
        box->setObjectName(QStringLiteral("DefFlag%1").arg(i + 1));
        box->setChecked(true);
        box->setVisible(!flagNames.value(i).isEmpty());
        // For example, i = 7 lands at row 1, column 2.
        grid->addWidget(box, i % 3, i / 3); // four columns of three
        m_boxes[static_cast<size_t>(i)] = box;
    }
    layout->addLayout(grid);

    auto *selects = new QHBoxLayout;
    const struct
    {
        const char *name;
        const char *caption;
        int mode; // 0 all, 1 none, 2 inverse
    } buttons[] = {{"btnSelectAll", "Select &All", 0},
                   {"btnSelectNone", "Select &None", 1},
                   {"btnSelectInverse", "Select &Inverse", 2}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        // The mode is copied so that each button's lambda keeps its own value.
        const int mode = b.mode;
        connect(button, &QPushButton::clicked, this, [this, mode] {
            for (QCheckBox *box : m_boxes)
                box->setChecked(mode == 0 ? true : mode == 1 ? false : !box->isChecked());
        });
        selects->addWidget(button);
        m_selectButtons << button;
    }
    layout->addLayout(selects);

    auto *actions = new QHBoxLayout;
    actions->addStretch();
    auto *nextButton = new QPushButton(QStringLiteral("&Next"), this);
    nextButton->setObjectName(QStringLiteral("btnNext"));
    nextButton->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    actions->addWidget(nextButton);
    actions->addWidget(cancel);
    layout->addLayout(actions);
    connect(nextButton, &QPushButton::clicked, this, &TPrintFilters::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The Enable radio toggles whichever radio is clicked, so the enabled state follows both
    // choices.
    connect(m_enable, &QRadioButton::toggled, this, &TPrintFilters::updateEnabled);
    // Disable is checked at first, so everything starts greyed out.
    updateEnabled();
}

void TPrintFilters::updateEnabled()
{
    const bool on = m_enable->isChecked();
    m_label->setEnabled(on);
    for (QCheckBox *box : m_boxes)
        box->setEnabled(on);
    for (QPushButton *button : m_selectButtons)
        button->setEnabled(on);
}

PrintFilter TPrintFilters::filter() const
{
    PrintFilter f;
    f.enabled = m_enable->isChecked();
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // Checks are recorded even when filters are disabled; `enabled` says whether they apply.
        f.checked[i] = m_boxes[i]->isChecked();
        // An attribute counts as visible when its box has a caption, the same rule that hid the
        // unnamed boxes.
        f.visible[i] = !m_boxes[i]->text().isEmpty();
    }
    return f;
}

void TPrintFilters::next()
{
    if (!filter().anyChecked()) {
        Dialogs::instance().message(this,
                                    QStringLiteral("You didn't check any attributes, nothing\r\nwill be printed..."));
        // A rejected dialog makes chooseFilter return nullopt, so nothing is printed.
        reject();
        return;
    }
    accept();
}
