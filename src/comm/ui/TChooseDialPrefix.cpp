/*
 * Builds a modal dialog with a "Nothing" radio button and six radio buttons, each beside an edit
 * box, in one button group whose ids 0 to 6 match the rows. The caller loads the boxes with
 * setPrefixes, runs the dialog, then reads back prefixes(), chosenPrefix() and dontShowAgain().
 * Since the dialog is kept between runs, the checked button stays where the user last left it.
 */
#include "comm/ui/TChooseDialPrefix.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TChooseDialPrefix::TChooseDialPrefix(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TChooseDialPrefix"));
    setWindowTitle(QStringLiteral(" Dialing ..."));
    auto *group = new QGroupBox(QStringLiteral("Choose a prefix to dial before the number"), this);
    auto *grid = new QGridLayout(group);
    m_choice = new QButtonGroup(this);
    auto *nothing = new QRadioButton(QStringLiteral("Nothing"), group);
    nothing->setObjectName(QStringLiteral("rbNothing"));
    nothing->setChecked(true);
    // Id 0 stands for "Nothing", which is checked when the dialog is first built.
    m_choice->addButton(nothing, 0);
    grid->addWidget(nothing, 0, 0);
    for (int i = 1; i <= PrefixCount; ++i) {
        auto *radio = new QRadioButton(QStringLiteral("Dial prefix #%1").arg(i), group);
        radio->setObjectName(QStringLiteral("rbPrefix%1").arg(i));
        m_choice->addButton(radio, i);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("ebxPrefix%1").arg(i));
        // Typing is capped at PrefixLength (40) characters.
        edit->setMaxLength(PrefixLength);
        // Button id i is paired with m_edits[i - 1], so chosenPrefix can go from the checked id to
        // its box.
        m_edits[static_cast<size_t>(i - 1)] = edit;
        grid->addWidget(radio, i, 0);
        grid->addWidget(edit, i, 1);
    }
    m_dontShow = new QCheckBox(QStringLiteral("Don't show this window again (can be put back in Tools|Options)"), this);
    m_dontShow->setObjectName(QStringLiteral("cbDontShow"));
    auto *dial = new QPushButton(QStringLiteral("&Dial"), this);
    dial->setObjectName(QStringLiteral("btnDial"));
    dial->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(dial, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dial);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_dontShow);
    layout->addLayout(buttons);
    dial->setFocus();
}

void TChooseDialPrefix::setPrefixes(const QStringList &prefixes)
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(prefixes.value(static_cast<qsizetype>(i)));
}

QStringList TChooseDialPrefix::prefixes() const
{
    QStringList out;
    for (const QLineEdit *edit : m_edits)
        out << edit->text().left(PrefixLength);
    return out;
}

QString TChooseDialPrefix::chosenPrefix() const
{
    const int id = m_choice->checkedId();
    // checkedId() is -1 when nothing is checked, which, like 0, gives an empty prefix; checked id
    // 3 returns m_edits[2]'s text.
    return id >= 1 ? m_edits[static_cast<size_t>(id - 1)]->text() : QString();
}

void TChooseDialPrefix::choose(int button)
{
    // An id with no button in the group leaves the choice unchanged.
    if (QAbstractButton *b = m_choice->button(button))
        b->setChecked(true);
}

bool TChooseDialPrefix::dontShowAgain() const
{
    return m_dontShow->isChecked();
}
