#pragma once

#include "core/EntryFields.h"

#include <QString>
#include <vector>

class QFormLayout;
class QWidget;
struct TPhoneBookEntry;

// The default entry's boxes of one page, laid out as captioned rows. Each box holds at most
// its field's width; e-mail and web site go to the first address of their field.
class KXDPrefFieldBoxes
{
public:
    explicit KXDPrefFieldBoxes(QFormLayout *form);

    // A one-line box (the birthday a date box), or a memo for the comment fields; named
    // "ebxDef<field name>".
    QWidget *add(FieldId id, const QString &caption);
    // With the editor's caption for the field.
    QWidget *add(FieldId id);
    QFormLayout *form() const { return m_form; }

    void load(const TPhoneBookEntry &entry) const;
    void store(TPhoneBookEntry &entry) const;

private:
    struct Box
    {
        FieldId id;
        QWidget *widget;
    };

    QFormLayout *m_form;
    std::vector<Box> m_boxes;
};
