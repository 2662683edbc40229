/*
 * Shows the entry a DuplicateMerge builds, field by field, as a two-column table grouped into
 * sections. setEntries rebuilds everything from a fresh DuplicateMerge: plain rows for fields the
 * entries agree on, a combo box for each conflict and for differing sexes, then the flags. Each
 * combo box writes the user's pick straight back into the owned merge, which the dialog reads when
 * Merge is pressed; clearEntries drops both the widgets and the merge.
 */
#include "dedup/ui/MergedEntryTable.h"

#include "prefs/TBookPreferences.h"
#include "support/AnsiText.h"

#include <QComboBox>
#include <QHeaderView>

namespace {

// Stored text is converted from the ANSI code page, and CRLF line ends become single new lines for
// display.
QString shown(QByteArrayView stored)
{
    return Ansi::toQString(stored).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString captionOf(const EntryField &field)
{
    QString caption = QString::fromLatin1(field.caption);
    // A trailing colon is dropped: "City:" becomes "City".
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// The ten slots of an address block, one a line.
QString blockText(const TPhoneBookEntry &entry, FieldId id)
{
    const TPhoneBookEntry::AddressBlock *block = id == FieldId::EMail        ? &entry.EMail
                                                 : id == FieldId::WebSite    ? &entry.WebSite
                                                 : id == FieldId::CieEMail   ? &entry.CieEMail
                                                 : id == FieldId::CieWebSite ? &entry.CieWebSite
                                                                             : nullptr;
    // Any other field is shown as its stored text.
    if (!block)
        return shown(EntryFields::bytes(entry, id));
    QStringList lines;
    for (const auto &address : *block)
        if (!address.isEmpty())
            lines << address.text();
    return lines.join(u'\n');
}

} // namespace

MergedEntryTable::MergedEntryTable(QWidget *parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("tblMerged"));
    setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    setShowGrid(false);
    setAlternatingRowColors(true);
}

MergedEntryTable::~MergedEntryTable() = default;

int MergedEntryTable::conflictCount() const
{
    // With no entries shown there is no merge, so the count is 0.
    return m_merge ? static_cast<int>(m_merge->conflicts().size()) : 0;
}

void MergedEntryTable::clearEntries()
{
    // At once rather than later, so that the choices of the group shown before are gone.
    for (int row = 0; row < rowCount(); ++row)
        delete cellWidget(row, 1);
    setRowCount(0);
    // Resetting the merge also makes any combo box still alive ignore a pick, since its handler
    // checks m_merge first.
    m_merge.reset();
}

void MergedEntryTable::addSection(const QString &caption)
{
    const int row = rowCount();
    insertRow(row);
    auto *item = new QTableWidgetItem(caption);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setForeground(palette().color(QPalette::Highlight));
    setItem(row, 0, item);
    // The section title spans both columns.
    setSpan(row, 0, 1, 2);
}

void MergedEntryTable::addRow(const QString &caption, const QString &value)
{
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(caption));
    setItem(row, 1, new QTableWidgetItem(value));
}

void MergedEntryTable::addChoiceRow(const QString &caption, const QString &name, const QStringList &choices,
                                    const std::function<void(int)> &choose)
{
    const int row = rowCount();
    insertRow(row);
    auto *label = new QTableWidgetItem(caption);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setToolTip(QStringLiteral("The entries differ here: choose the value to keep."));
    setItem(row, 0, label);

    auto *box = new QComboBox(this);
    box->setObjectName(QStringLiteral("cbx") + name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->addItems(choices);
    // Connected after the items are added, so filling the box does not call choose with index 0;
    // the default already shown matches the merge's first value.
    connect(box, &QComboBox::currentIndexChanged, this, choose);
    setCellWidget(row, 1, box);
}

// Each value with the entries that hold it: "Laval    (#4, #6)".
QStringList MergedEntryTable::choiceTexts(const QStringList &values, const std::function<bool(size_t, int)> &holds,
                                          const QStringList &labels, size_t entryCount)
{
    QStringList texts;
    for (int v = 0; v < values.size(); ++v) {
        QStringList holders;
        // labels.value gives an empty text for an entry without a label, instead of reading past
        // the list.
        for (size_t i = 0; i < entryCount; ++i)
            if (holds(i, v))
                holders << labels.value(static_cast<int>(i));
        texts << QStringLiteral("%1    (%2)").arg(values[v], holders.join(QLatin1String(", ")));
    }
    return texts;
}

void MergedEntryTable::addFieldChoiceRow(const QString &caption, const DuplicateMerge::Conflict &conflict,
                                         const std::vector<const TPhoneBookEntry *> &entries, const QStringList &labels)
{
    QStringList values;
    for (const QByteArray &value : conflict.values)
        values << shown(value);
    // Exact byte comparison, the same test that made the values distinct, so each entry falls
    // under at most one value.
    const auto holds = [&](size_t entry, int value) {
        return EntryFields::bytes(*entries[entry], conflict.field) ==
               QByteArrayView(conflict.values[static_cast<size_t>(value)]);
    };
    const FieldId field = conflict.field;
    addChoiceRow(caption, QString::fromLatin1(EntryFields::field(field).name),
                 choiceTexts(values, holds, labels, entries.size()), [this, field](int index) {
                     if (m_merge)
                         m_merge->choose(field, index);
                 });
}

void MergedEntryTable::addSexChoiceRow(const std::vector<const TPhoneBookEntry *> &entries, const QStringList &labels)
{
    // Called only when the merge has sex choices, so m_merge must already be set.
    const std::vector<std::int32_t> &sexes = m_merge->sexChoices();
    QStringList values;
    for (std::int32_t sex : sexes)
        values << TPhoneBookEntry::sexText(sex);
    const auto holds = [&](size_t entry, int value) {
        return entries[entry]->Sex == sexes[static_cast<size_t>(value)];
    };
    addChoiceRow(QStringLiteral("Sex"), QStringLiteral("Sex"), choiceTexts(values, holds, labels, entries.size()),
                 [this](int index) {
                     if (m_merge)
                         m_merge->chooseSex(index);
                 });
}

void MergedEntryTable::setEntries(const std::vector<const TPhoneBookEntry *> &entries, const QStringList &labels,
                                  const TBookPreferences &prefs)
{
    // Each change of the checked entries builds a new merge, so earlier picks are dropped and each
    // combo box starts again at the first value.
    clearEntries();
    m_merge = std::make_unique<DuplicateMerge>(entries);
    const TPhoneBookEntry &merged = m_merge->merged();
    const char *section = nullptr;
    for (FieldId id : EntryFields::editorOrder()) {
        const EntryField &field = EntryFields::field(id);
        const QString value = blockText(merged, id);
        // Empty merged fields are skipped; a conflicting field never is, because its merged value
        // is its first non-empty value.
        if (value.isEmpty())
            continue;
        // Sections come from the field's group; a new title is added each time the group text
        // changes along the editor order, compared by content rather than by pointer.
        if (!section || qstrcmp(section, field.group) != 0) {
            section = field.group;
            addSection(QString::fromLatin1(section));
        }
        // A second line carries no caption of its own in the editor.
        const QString caption = *field.caption ? captionOf(field) : QStringLiteral("(line 2)");
        // Address blocks and comments never appear among the conflicts, so they always show as
        // plain rows.
        const auto conflict = std::find_if(m_merge->conflicts().begin(), m_merge->conflicts().end(),
                                           [id](const DuplicateMerge::Conflict &c) { return c.field == id; });
        if (conflict != m_merge->conflicts().end())
            addFieldChoiceRow(caption, *conflict, entries, labels);
        else
            addRow(caption, value);
    }

    QStringList flags;
    for (int flag = 0; flag < TPhoneBookEntry::UserFlagCount; ++flag) {
        if (!merged.flag(flag))
            continue;
        // Only flags below FlagNameSlots can take a name from the preferences; the others, and
        // unnamed ones, read as "Flag n" counted from 1, so flag 0 gives "Flag 1".
        const QString name = flag < TBookPreferences::FlagNameSlots ? prefs.FlagNames[flag].text() : QString();
        flags << (name.isEmpty() ? QStringLiteral("Flag %1").arg(flag + 1) : name);
    }
    addSection(QStringLiteral("Other"));
    if (m_merge->sexChoices().empty())
        addRow(QStringLiteral("Sex"), TPhoneBookEntry::sexText(merged.Sex));
    else
        addSexChoiceRow(entries, labels);
    addRow(QStringLiteral("Flags"), flags.isEmpty() ? QStringLiteral("(none)") : flags.join(QLatin1String(", ")));
    // Rows grow to fit multi-line values such as gathered addresses or joined comments.
    resizeRowsToContents();
}
