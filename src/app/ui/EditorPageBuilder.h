#pragma once

#include "core/EntryFields.h"
#include "core/TPhoneBookEntry.h"

#include <QList>
#include <QString>
#include <array>

class EditorPageMemo;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Builds the editor's three pages from the field table: one group box per group of the
// table, a caption, an edit box and a button per field, plus the Sex buttons, the attribute
// check boxes and the derived read-only texts.
class EditorPageBuilder
{
public:
    static constexpr int FieldCount = 32;
    static constexpr int PageCount = 3;

    struct FieldControls
    {
        QLabel *label = nullptr;        // none for a second line
        QLineEdit *line = nullptr;      // one-line fields
        EditorPageMemo *memo = nullptr; // the two comments
        QToolButton *button = nullptr;  // dial, mail or browse
        QWidget *editor() const;
    };

    struct Controls
    {
        std::array<FieldControls, FieldCount> fields{}; // by FieldId
        std::array<QRadioButton *, 3> sex{};            // Sex 1, 2, 3
        std::array<QCheckBox *, TPhoneBookEntry::UserFlagCount> flags{};
        QLabel *supplementaryName = nullptr;
        QLabel *businessName = nullptr;
        QLabel *businessSex = nullptr;
        QLabel *businessTitle = nullptr;
        QLabel *businessProfession = nullptr;
        QList<QLabel *> captions;     // every field caption
        QList<QLabel *> derivedTexts; // the read-only values
        QList<QWidget *> fieldButtons;
        QList<QGroupBox *> groups;
        QList<QGroupBox *> personalGroups;
        std::array<QWidget *, PageCount> pages{};

        FieldControls &operator[](FieldId id) { return fields[static_cast<size_t>(id)]; }
        const FieldControls &operator[](FieldId id) const { return fields[static_cast<size_t>(id)]; }
    };

    // The pages are made without a parent; the caller takes them.
    static Controls build();

    static QString controlName(const EntryField &field) { return QStringLiteral("ebxKX") + QLatin1String(field.name); }

private:
    EditorPageBuilder() = default;

    struct Rows
    {
        QGridLayout *grid;
        int next = 0;
    };

    void buildPersonal();
    void buildSupplementary();
    void buildBusiness();
    // The groups of one view's fields, in the table's order.
    QList<QGroupBox *> fieldGroups(EntryField::View view);
    void addFieldRow(Rows &rows, const EntryField &field);
    void addSexRow(Rows &rows);
    void addAttributesRow(Rows &rows);
    // "Personal Information": the display name, and on the Business page sex, title and profession.
    QGroupBox *derivedGroup(const QString &prefix, bool withDetails);
    QLabel *derivedRow(Rows &rows, const QString &captionText, const QString &name);
    QLabel *caption(const QString &text, const QString &name);
    QGroupBox *group(const QString &caption, Rows &rows);
    QWidget *page(EntryField::View view, const QString &name);

    Controls m_controls;
};
