/*
 * Builds one form column of default-entry boxes and remembers each box's field. load and store
 * then walk that list to move text between the boxes and a TPhoneBookEntry. Text fields get a
 * PrefMemoBox, the birthday gets a TDateEditBox, and every other field gets a QLineEdit.
 */
#include "prefs/ui/KXDPrefFieldBoxes.h"

#include "prefs/ui/PrefMemoBox.h"
#include "support/ui/TDateEditBox.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

// A memo is fixed at four lines plus 12 pixels.
constexpr int MemoLines = 4;

} // namespace

KXDPrefFieldBoxes::KXDPrefFieldBoxes(QFormLayout *form) : m_form(form)
{
    // Non-fixed boxes widen to fill the column.
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
}

// For a field named "Town", the box would be named "ebxDefTown". The row goes to the end of the
// form, and m_boxes keeps the same order for load and store. The box's maximum length is the
// field's width.
QWidget *KXDPrefFieldBoxes::add(FieldId id, const QString &caption)
{
    const EntryField &field = EntryFields::field(id);
    const QString name = QStringLiteral("ebxDef") + QString::fromLatin1(field.name);
    QWidget *parent = m_form->parentWidget();
    QWidget *widget = nullptr;
    if (field.kind == EntryField::Kind::Text) {
        auto *memo = new PrefMemoBox(name, field.width, parent);
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * MemoLines + 12);
        widget = memo;
    } else {
        QLineEdit *box = nullptr;
        if (id == FieldId::Birthday) {
            box = new TDateEditBox(parent);
            box->setToolTip(QStringLiteral("Enter date of format \"mm/dd/yyyy\" or empty string. Double click for a "
                                           "calendar."));
        } else {
            box = new QLineEdit(parent);
        }
        box->setObjectName(name);
        box->setMaxLength(field.width);
        widget = box;
    }
    m_form->addRow(caption, widget);
    m_boxes.push_back({id, widget});
    return widget;
}

void KXDPrefFieldBoxes::load(const TPhoneBookEntry &entry) const
{
    for (const Box &box : m_boxes) {
        const QString text = EntryFields::text(entry, box.id);
        // qobject_cast picks out the memos. Every other box is a QLineEdit or a subclass of it,
        // since add creates nothing else, so the static_cast holds.
        if (auto *memo = qobject_cast<PrefMemoBox *>(box.widget))
            memo->setStoredText(text);
        else
            static_cast<QLineEdit *>(box.widget)->setText(text);
    }
}

void KXDPrefFieldBoxes::store(TPhoneBookEntry &entry) const
{
    for (const Box &box : m_boxes) {
        if (const auto *memo = qobject_cast<const PrefMemoBox *>(box.widget))
            EntryFields::setText(entry, box.id, memo->storedText());
        else
            EntryFields::setText(entry, box.id, static_cast<const QLineEdit *>(box.widget)->text());
    }
}

// Uses the caption the field table gives for this field.
QWidget *KXDPrefFieldBoxes::add(FieldId id)
{
    return add(id, QString::fromLatin1(EntryFields::field(id).caption));
}
