/*
 * Shows the groups found by the search and lets the user merge them one at a time. Groups are
 * turned into entry pointers when the dialog opens. Each time a group is shown, its current
 * positions are looked up again and put into the member table, and the checked members feed a
 * MergedEntryTable that builds the merged entry. Merge passes the checked positions and that entry
 * to the merger callback, then drops the group and moves to the next one.
 */
#include "dedup/ui/DuplicatesDialog.h"

#include "core/EntryList.h"
#include "dedup/ui/MergedEntryTable.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of the member table; ColumnCount is the number of columns and must stay last.
enum Column
{
    EntryColumn,
    NameColumn,
    ReasonColumn,
    PhoneColumn,
    EMailColumn,
    ColumnCount
};

QString reasonText(DuplicateFinder::Reason reason)
{
    switch (reason) {
    case DuplicateFinder::Reason::Name:
        return QStringLiteral("name");
    case DuplicateFinder::Reason::Email:
        return QStringLiteral("e-mail");
    case DuplicateFinder::Reason::Phone:
        return QStringLiteral("phone");
    }
    return {};
}

// Falls back from the display name to the company name, then to a placeholder, so no list row or
// member row is blank.
QString nameOf(const TPhoneBookEntry &entry)
{
    const QString name = entry.displayName().trimmed();
    if (!name.isEmpty())
        return name;
    if (!entry.CieName.isEmpty())
        return entry.CieName.text();
    return QStringLiteral("(no name)");
}

// The first non-empty field with the dial action, in the order of EntryFields::all().
QString firstPhone(const TPhoneBookEntry &entry)
{
    for (const EntryField &field : EntryFields::all())
        if (field.action == EntryField::Action::Dial && !EntryFields::bytes(entry, field.id).isEmpty())
            return EntryFields::text(entry, field.id);
    return {};
}

// Personal addresses are searched before business ones.
QString firstEMail(const TPhoneBookEntry &entry)
{
    for (const auto *block : {&entry.EMail, &entry.CieEMail})
        for (const auto &address : *block)
            if (!address.isEmpty())
                return address.text();
    return {};
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

DuplicatesDialog::DuplicatesDialog(EntryList &book, const TBookPreferences &prefs,
                                   const std::vector<DuplicateFinder::Group> &groups, Merger merger, QWidget *parent)
    : QDialog(parent), m_book(book), m_prefs(prefs), m_merger(std::move(merger))
{
    setObjectName(QStringLiteral("DuplicatesDialog"));
    setWindowTitle(Caption);
    m_groups.reserve(groups.size());
    // Positions are read only here; from now on the group holds the entries, whose positions
    // change with each merge.
    for (const DuplicateFinder::Group &found : groups) {
        Group group;
        for (const DuplicateFinder::Member &member : found) {
            group.entries.push_back(book.at(member.position));
            group.reasons.push_back(member.reason);
        }
        m_groups.push_back(std::move(group));
    }

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    auto *help = new QLabel(QStringLiteral("Choose a group, leave out any entry that is not the same person, choose "
                                           "the values to keep where the entries differ, then press Merge. The "
                                           "entries of the group become one entry."),
                            this);
    help->setWordWrap(true);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(buildGroupsPane());
    splitter->addWidget(buildGroupPane());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({300, 640});
    splitter->setChildrenCollapsible(false);

    m_merge = new QPushButton(QStringLiteral("&Merge"), this);
    m_merge->setObjectName(QStringLiteral("btnMerge"));
    m_merge->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(m_merge, &QPushButton::clicked, this, &DuplicatesDialog::mergePressed);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_merge);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(help);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(960, 660);

    fillGroupList();
    // The Merge button must exist before this call: selecting row 0 emits currentRowChanged, which
    // runs showGroup and enables or disables the button.
    m_groupList->setCurrentRow(0);
    showSummary();
}

QWidget *DuplicatesDialog::buildGroupsPane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption(QStringLiteral("Entries that look alike"), pane));
    m_groupList = new QListWidget(pane);
    m_groupList->setObjectName(QStringLiteral("lbxGroups"));
    m_groupList->setUniformItemSizes(true);
    // Every change of the current group, including the ones mergePressed makes in code, refills
    // the member table.
    connect(m_groupList, &QListWidget::currentRowChanged, this, &DuplicatesDialog::showGroup);
    layout->addWidget(m_groupList);
    return pane;
}

QWidget *DuplicatesDialog::buildGroupPane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption(QStringLiteral("Entries of the group (unchecked ones are left as they are)"), pane));
    m_members = new QTableWidget(0, ColumnCount, pane);
    m_members->setObjectName(QStringLiteral("tblMembers"));
    m_members->setHorizontalHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Name"), QStringLiteral("Alike by"),
                                          QStringLiteral("Phone"), QStringLiteral("E-mail")});
    m_members->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_members->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_members->horizontalHeader()->setStretchLastSection(true);
    m_members->verticalHeader()->hide();
    m_members->verticalHeader()->setDefaultSectionSize(m_members->fontMetrics().height() + 8);
    m_members->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_members->setSelectionMode(QAbstractItemView::NoSelection);
    // Only the check box in the entry column matters; it rebuilds the merged entry whenever an
    // entry is left out or taken back.
    connect(m_members, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == EntryColumn)
            showMerged();
    });
    layout->addWidget(m_members, 2);
    layout->addWidget(caption(QStringLiteral("The merged entry (choose a value where the entries differ)"), pane));
    m_merged = new MergedEntryTable(pane);
    layout->addWidget(m_merged, 5);
    return pane;
}

void DuplicatesDialog::fillGroupList()
{
    for (const Group &group : m_groups) {
        QStringList reasons;
        // Reasons are named in a fixed order and once each, whatever the members' order: members
        // alike by phone, name and phone give "same name or phone".
        for (DuplicateFinder::Reason reason :
             {DuplicateFinder::Reason::Name, DuplicateFinder::Reason::Email, DuplicateFinder::Reason::Phone})
            if (std::find(group.reasons.begin(), group.reasons.end(), reason) != group.reasons.end())
                reasons << reasonText(reason);
        m_groupList->addItem(QStringLiteral("%1 \u2013 %2 entries, same %3")
                                 .arg(nameOf(*group.entries.front()))
                                 .arg(group.entries.size())
                                 .arg(reasons.join(QLatin1String(" or "))));
    }
}

void DuplicatesDialog::showSummary()
{
    const int count = groupCount();
    m_summary->setText(count == 0   ? QStringLiteral("No more entries look alike.")
                       : count == 1 ? QStringLiteral("1 group of entries looks alike.")
                                    : QStringLiteral("%1 groups of entries look alike.").arg(count));
}

std::vector<int> DuplicatesDialog::positionsOf(const std::vector<const TPhoneBookEntry *> &entries) const
{
    // Each entry starts at 0 and keeps that value when it is not found in the book's index.
    QHash<const TPhoneBookEntry *, int> wanted;
    wanted.reserve(static_cast<qsizetype>(entries.size()));
    for (const TPhoneBookEntry *entry : entries)
        wanted.insert(entry, 0);
    qsizetype found = 0;
    // The scan stops once every wanted entry has been found, so groups near the front of the book
    // cost little.
    for (int position = 1; position <= m_book.indexSize() && found < wanted.size(); ++position) {
        const auto it = wanted.find(m_book.at(position));
        if (it != wanted.end()) {
            *it = position;
            ++found;
        }
    }
    std::vector<int> positions;
    positions.reserve(entries.size());
    for (const TPhoneBookEntry *entry : entries)
        positions.push_back(wanted.value(entry));
    return positions;
}

void DuplicatesDialog::showGroup(int row)
{
    // Signals are blocked while the table is refilled, so itemChanged cannot run showMerged on a
    // half-built table; showMerged runs once at the end instead.
    const QSignalBlocker quiet(m_members);
    m_members->setRowCount(0);
    // An invalid row, such as -1 after the last group is merged, shows nothing and disables Merge.
    if (row < 0 || row >= groupCount()) {
        m_merged->clearEntries();
        m_merge->setEnabled(false);
        return;
    }
    const Group &group = m_groups[static_cast<size_t>(row)];
    const std::vector<int> positions = positionsOf(group.entries);
    m_members->setRowCount(static_cast<int>(group.entries.size()));
    for (int i = 0; i < m_members->rowCount(); ++i) {
        const TPhoneBookEntry &entry = *group.entries[static_cast<size_t>(i)];
        auto *number = new QTableWidgetItem(QStringLiteral("#%1").arg(positions[static_cast<size_t>(i)]));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        number->setCheckState(Qt::Checked);
        // The position is kept in the item so that mergePressed uses the positions found when the
        // group was shown, not the text in the cell.
        number->setData(Qt::UserRole, positions[static_cast<size_t>(i)]);
        number->setToolTip(QStringLiteral("The entry's position in the phone book; uncheck to leave it out"));
        m_members->setItem(i, EntryColumn, number);
        m_members->setItem(i, NameColumn, new QTableWidgetItem(nameOf(entry)));
        m_members->setItem(i, ReasonColumn, new QTableWidgetItem(reasonText(group.reasons[static_cast<size_t>(i)])));
        m_members->setItem(i, PhoneColumn, new QTableWidgetItem(firstPhone(entry)));
        m_members->setItem(i, EMailColumn, new QTableWidgetItem(firstEMail(entry)));
    }
    showMerged();
}

void DuplicatesDialog::showMerged()
{
    const int row = m_groupList->currentRow();
    if (row < 0 || row >= groupCount())
        return;
    const Group &group = m_groups[static_cast<size_t>(row)];
    std::vector<const TPhoneBookEntry *> checked;
    QStringList labels;
    // Rows are in group order, so row i matches group.entries[i].
    for (int i = 0; i < m_members->rowCount(); ++i) {
        const QTableWidgetItem *number = m_members->item(i, EntryColumn);
        if (number->checkState() == Qt::Checked) {
            checked.push_back(group.entries[static_cast<size_t>(i)]);
            labels << number->text();
        }
    }
    // A single checked entry has nothing to merge with, so the merged view is emptied and Merge is
    // disabled.
    if (checked.size() < 2) {
        m_merged->clearEntries();
        m_merge->setEnabled(false);
        return;
    }
    m_merged->setEntries(checked, labels, m_prefs);
    m_merge->setEnabled(true);
}

void DuplicatesDialog::mergePressed()
{
    const int row = m_groupList->currentRow();
    // Nothing is done unless the merged table holds entries.
    if (row < 0 || row >= groupCount() || !m_merged->hasEntries())
        return;
    std::vector<int> positions;
    // Checked rows keep group order, so the first checked entry is the one that stays.
    for (int i = 0; i < m_members->rowCount(); ++i) {
        const QTableWidgetItem *number = m_members->item(i, EntryColumn);
        if (number->checkState() == Qt::Checked)
            positions.push_back(number->data(Qt::UserRole).toInt());
    }
    // The merger changes the book now, which makes the positions stored in the table stale, so the
    // group is removed before anything reads them again.
    m_merger(positions, m_merged->merged());

    m_groups.erase(m_groups.begin() + row);
    {
        // The list item is taken without signals, so that no intermediate row is shown while it
        // goes.
        const QSignalBlocker quiet(m_groupList);
        delete m_groupList->takeItem(row);
    }
    // Passing through -1 forces currentRowChanged: after the item is taken the list may already be
    // at the target row, and setting the same row again emits nothing. With three groups and row 1
    // merged, the list goes to -1, then to 1, showing what was the third group; with none left,
    // min gives -1.
    m_groupList->setCurrentRow(-1);
    m_groupList->setCurrentRow(std::min(row, groupCount() - 1));
    showSummary();
}
