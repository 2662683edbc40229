/*
 * Creates the editor's three pages as parentless widgets and returns every control in one Controls
 * record. build() runs a temporary builder through the Personal, Supplementary and Business pages
 * in that order and returns the record by value. Each page walks the field table in editor order,
 * opening a new group box whenever a field's group text differs from the previous field's. Each
 * field gets one grid row, and Rows carries the grid and the next free row from call to call. The
 * Supplementary and Business pages also get a "Personal Information" group of read-only texts.
 */
#include "app/ui/EditorPageBuilder.h"

#include "app/ui/EditorPageMemo.h"
#include "app/ui/ElidedLabel.h"
#include "support/ui/StorableTextValidator.h"
#include "support/ui/TDateEditBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using View = EntryField::View;

// Grid columns inside every group: caption, edit box, button. Memos and the Sex and attribute rows
// span columns 1 and 2.
constexpr int kCaptionColumn = 0;
constexpr int kEditColumn = 1;
constexpr int kButtonColumn = 2;
// The attribute check boxes are split over this many columns.
constexpr int kFlagColumns = 2;

// Caption of both derived groups; their object names are replaced right after the group is made.
const QString kPersonalInformation = QStringLiteral("Personal Information");

// Yields an empty text for None, though no button is made in that case.
QString buttonText(EntryField::Action action)
{
    switch (action) {
    case EntryField::Action::Dial:
        return QStringLiteral("Dial");
    case EntryField::Action::Mail:
        return QStringLiteral("Mail");
    case EntryField::Action::Browse:
        return QStringLiteral("Web");
    case EntryField::Action::None:
        break;
    }
    return {};
}

// Turns a caption into part of an object name, e.g. "Personal Information" becomes
// "grpPersonalInformation".
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Returns the date box through its QLineEdit base, so it is handled like any other one-line field.
QLineEdit *makeBirthdayBox()
{
    return new TDateEditBox;
}

} // namespace

// The one-line box if there is one, otherwise the memo; null if neither was made.
QWidget *EditorPageBuilder::FieldControls::editor() const
{
    return line ? static_cast<QWidget *>(line) : static_cast<QWidget *>(memo);
}

EditorPageBuilder::Controls EditorPageBuilder::build()
{
    EditorPageBuilder builder;
    builder.buildPersonal();
    builder.buildSupplementary();
    builder.buildBusiness();
    return builder.m_controls;
}

QWidget *EditorPageBuilder::page(View view, const QString &name)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    // Indexed by the view's numeric value.
    m_controls.pages[static_cast<size_t>(view)] = widget;
    return widget;
}

QGroupBox *EditorPageBuilder::group(const QString &caption, Rows &rows)
{
    auto *box = new QGroupBox(caption);
    box->setObjectName(QStringLiteral("grp") + withoutBlanks(caption));
    // Hidden while no book is open, yet still counted: the window keeps one design size.
    QSizePolicy policy = box->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box->setSizePolicy(policy);
    // The box owns the grid. The row counter restarts at 0 for each group.
    rows.grid = new QGridLayout(box);
    // Only the edit column takes extra width; captions and buttons keep their natural size.
    rows.grid->setColumnStretch(kEditColumn, 1);
    rows.next = 0;
    // Every group, including the derived ones, is collected here.
    m_controls.groups << box;
    return box;
}

QLabel *EditorPageBuilder::caption(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    m_controls.captions << label;
    return label;
}

QList<QGroupBox *> EditorPageBuilder::fieldGroups(View view)
{
    QList<QGroupBox *> boxes;
    // Compared by content with qstrcmp. A group whose fields are not adjacent in the table gets a
    // second box.
    const char *current = nullptr;
    // With current still null, the view's first field always opens a group, so rows.grid is set
    // before any row is added.
    Rows rows{};
    for (FieldId id : EntryFields::editorOrder()) {
        const EntryField &field = EntryFields::field(id);
        if (field.view != view)
            continue;
        if (!current || qstrcmp(current, field.group) != 0) {
            current = field.group;
            boxes << group(QLatin1String(field.group), rows);
        }
        addFieldRow(rows, field);
        // Sex and the attributes stand between title and profession.
        if (id == FieldId::Title) {
            addSexRow(rows);
            addAttributesRow(rows);
        }
    }
    return boxes;
}

void EditorPageBuilder::addFieldRow(Rows &rows, const EntryField &field)
{
    // Looked up by FieldId through Controls::operator[].
    FieldControls &controls = m_controls[field.id];
    QWidget *editor = nullptr;
    // Text fields become multi-line memos; every other kind becomes a one-line box with a
    // validator.
    if (field.kind == EntryField::Kind::Text) {
        controls.memo = new EditorPageMemo;
        controls.memo->setMaxLength(field.width);
        editor = controls.memo;
    } else {
        controls.line = field.id == FieldId::Birthday ? makeBirthdayBox() : new QLineEdit;
        // The birthday too: its stored value is cut to the width anyway, and a longer text would be
        // rewritten under the cursor by the refresh that every birthday change brings.
        controls.line->setMaxLength(field.width);
        StorableTextValidator::attach(controls.line);
        editor = controls.line;
    }
    editor->setObjectName(controlName(field));

    // The row is taken even when there is no caption, so column 0 stays empty there.
    const int row = rows.next++;
    // An empty caption string leaves label null.
    if (*field.caption) {
        controls.label = caption(QLatin1String(field.caption), QStringLiteral("lblKX") + QLatin1String(field.name));
        controls.label->setBuddy(editor);
        // A memo's caption sits at the top so that it lines up with the first line of the tall
        // box.
        rows.grid->addWidget(controls.label, row, kCaptionColumn,
                             controls.memo ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (controls.memo) {
        // A memo spans the edit and button columns. Its row stretch gives it the group's extra
        // height, and it never gets a button.
        rows.grid->addWidget(editor, row, kEditColumn, 1, 2);
        rows.grid->setRowStretch(row, 1);
        return;
    }
    rows.grid->addWidget(editor, row, kEditColumn);
    if (field.action != EntryField::Action::None) {
        controls.button = new QToolButton;
        controls.button->setText(buttonText(field.action));
        controls.button->setObjectName(QStringLiteral("btnKX") + QLatin1String(field.name));
        // The button never takes keyboard focus, so Tab moves only between edit boxes.
        controls.button->setFocusPolicy(Qt::NoFocus);
        m_controls.fieldButtons << controls.button;
        rows.grid->addWidget(controls.button, row, kButtonColumn);
    }
}

void EditorPageBuilder::addSexRow(Rows &rows)
{
    const int row = rows.next++;
    rows.grid->addWidget(caption(QStringLiteral("Sex:"), QStringLiteral("lblKXSex")), row, kCaptionColumn);
    auto *line = new QHBoxLayout;
    const QString texts[] = {QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("n/a")};
    const QString names[] = {QStringLiteral("rbKXMale"), QStringLiteral("rbKXFemale"), QStringLiteral("rbKXNA")};
    // Bounded by the three radio buttons; texts and names hold one entry each.
    for (size_t i = 0; i < m_controls.sex.size(); ++i) {
        m_controls.sex[i] = new QRadioButton(texts[i]);
        m_controls.sex[i]->setObjectName(names[i]);
        line->addWidget(m_controls.sex[i]);
    }
    line->addStretch();
    rows.grid->addLayout(line, row, kEditColumn, 1, 2);
}

void EditorPageBuilder::addAttributesRow(Rows &rows)
{
    const int row = rows.next++;
    rows.grid->addWidget(caption(QStringLiteral("Attributes:"), QStringLiteral("lblKXAttributes")), row, kCaptionColumn,
                         Qt::AlignLeft | Qt::AlignTop);
    auto *flags = new QGridLayout;
    // Flag i goes to row i % perColumn, column i / perColumn. With a count of 6, perColumn is 3
    // and flag 4 lands at row 1, column 1. An odd count adds a column holding one box.
    const int perColumn = TPhoneBookEntry::UserFlagCount / kFlagColumns;
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i) {
        // Each box starts disabled with the caption "Undefined".
        auto *box = new QCheckBox(QStringLiteral("Undefined"));
        // Numbered from 1: cbKXFlag1, cbKXFlag2 and so on.
        box->setObjectName(QStringLiteral("cbKXFlag%1").arg(i + 1));
        box->setEnabled(false);
        m_controls.flags[static_cast<size_t>(i)] = box;
        flags->addWidget(box, i % perColumn, i / perColumn);
    }
    rows.grid->addLayout(flags, row, kEditColumn, 1, 2);
}

// The caption label is named after the value label with "Caption" appended.
QLabel *EditorPageBuilder::derivedRow(Rows &rows, const QString &captionText, const QString &name)
{
    const int row = rows.next++;
    rows.grid->addWidget(caption(captionText, name + QStringLiteral("Caption")), row, kCaptionColumn);
    // Elided, so that a long name never widens the page.
    auto *value = new ElidedLabel;
    value->setObjectName(name);
    m_controls.derivedTexts << value;
    rows.grid->addWidget(value, row, kEditColumn);
    return value;
}

// Without details, the group holds only the name (the Supplementary page). With details, it adds
// sex, title and profession (the Business page).
QGroupBox *EditorPageBuilder::derivedGroup(const QString &prefix, bool withDetails)
{
    Rows rows{};
    // Made under the shared caption, then given a name with the prefix.
    QGroupBox *box = group(kPersonalInformation, rows);
    box->setObjectName(QStringLiteral("grp") + prefix + QStringLiteral("PersonalInformation"));
    QLabel *name = derivedRow(rows, QStringLiteral("Name:"), QStringLiteral("lblKX") + prefix + QStringLiteral("Name"));
    if (!withDetails) {
        m_controls.supplementaryName = name;
        return box;
    }
    m_controls.businessName = name;
    m_controls.businessSex = derivedRow(rows, QStringLiteral("Sex:"), QStringLiteral("lblKXBusSex"));
    m_controls.businessTitle = derivedRow(rows, QStringLiteral("Title:"), QStringLiteral("lblKXBusTitle"));
    m_controls.businessProfession =
        derivedRow(rows, QStringLiteral("Profession:"), QStringLiteral("lblKXBusProfession"));
    return box;
}

void EditorPageBuilder::buildPersonal()
{
    QWidget *personal = page(View::Personal, QStringLiteral("pgPersonal"));
    const QList<QGroupBox *> boxes = fieldGroups(View::Personal);
    m_controls.personalGroups = boxes;
    // Civic address | phone numbers over electronic address; the miscellaneous group below both.
    auto *layout = new QGridLayout(personal);
    auto *right = new QVBoxLayout;
    // Groups are placed by their index in table order: the second and third are stacked on the
    // right.
    right->addWidget(boxes.value(1));
    right->addWidget(boxes.value(2));
    right->addStretch();
    layout->addWidget(boxes.value(0), 0, 0, Qt::AlignTop);
    layout->addLayout(right, 0, 1);
    // The fourth group spans both columns on row 1, which takes the page's extra height.
    layout->addWidget(boxes.value(3), 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
}

void EditorPageBuilder::buildSupplementary()
{
    QWidget *supplementary = page(View::Supplementary, QStringLiteral("pgSupplementary"));
    auto *layout = new QVBoxLayout(supplementary);
    // The derived group comes first, then the field groups. The final stretch keeps them at the
    // top.
    layout->addWidget(derivedGroup(QStringLiteral("Sup"), false));
    for (QGroupBox *box : fieldGroups(View::Supplementary))
        layout->addWidget(box);
    layout->addStretch();
}

void EditorPageBuilder::buildBusiness()
{
    QWidget *business = page(View::Business, QStringLiteral("pgBusiness"));
    auto *layout = new QHBoxLayout(business);
    for (QGroupBox *box : fieldGroups(View::Business))
        layout->addWidget(box, 3);
    auto *right = new QVBoxLayout;
    right->addWidget(derivedGroup(QStringLiteral("Bus"), true));
    right->addStretch();
    layout->addLayout(right, 2);
}
