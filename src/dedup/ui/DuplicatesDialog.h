#pragma once

#include "dedup/DuplicateFinder.h"

#include <QDialog>
#include <functional>
#include <vector>

class EntryList;
class MergedEntryTable;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
struct TBookPreferences;
struct TPhoneBookEntry;

// Tools > Find duplicates: the groups of look-alike entries on the left; for the chosen group
// its entries (each can be left out) and the entry they become, field by field, on the right.
// Merge hands the checked entries and the merged entry to the command, and the group leaves
// the list.
class DuplicatesDialog : public QDialog
{
public:
    // Changes the book: the entries at `positions` (the first one stays) become `merged`.
    using Merger = std::function<void(const std::vector<int> &positions, const TPhoneBookEntry &merged)>;

    DuplicatesDialog(EntryList &book, const TBookPreferences &prefs, const std::vector<DuplicateFinder::Group> &groups,
                     Merger merger, QWidget *parent = nullptr);

    static inline const QString Caption = QStringLiteral("Find duplicates");

    int groupCount() const { return static_cast<int>(m_groups.size()); }

private:
    struct Group
    {
        // The entries themselves rather than positions, which every merge shifts.
        std::vector<const TPhoneBookEntry *> entries;
        std::vector<DuplicateFinder::Reason> reasons;
    };

    QWidget *buildGroupsPane();
    QWidget *buildGroupPane();
    void fillGroupList();
    void showGroup(int row);
    void showMerged();
    void mergePressed();
    void showSummary();
    // Positions of the group's checked entries in the book's present order, in group order.
    std::vector<int> checkedPositions(const Group &group) const;
    std::vector<int> positionsOf(const std::vector<const TPhoneBookEntry *> &entries) const;

    EntryList &m_book;
    const TBookPreferences &m_prefs;
    Merger m_merger;
    std::vector<Group> m_groups;

    QLabel *m_summary = nullptr;
    QListWidget *m_groupList = nullptr;
    QTableWidget *m_members = nullptr;
    MergedEntryTable *m_merged = nullptr;
    QPushButton *m_merge = nullptr;
};
