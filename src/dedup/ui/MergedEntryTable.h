#pragma once

#include "dedup/DuplicateMerge.h"

#include <QTableWidget>
#include <functional>
#include <memory>
#include <vector>

struct TBookPreferences;

// The entry a group becomes, field by field in the editor's order and under the editor's group
// captions. Where the entries hold different values the row offers them in a combo box named
// "cbx" + the field's name ("cbxSex" for the sex); the first is taken until the user picks
// another.
class MergedEntryTable : public QTableWidget
{
public:
    explicit MergedEntryTable(QWidget *parent = nullptr);
    ~MergedEntryTable() override;

    // `labels` names each entry where a choice says which entries hold a value ("#12").
    void setEntries(const std::vector<const TPhoneBookEntry *> &entries, const QStringList &labels,
                    const TBookPreferences &prefs);
    void clearEntries();

    bool hasEntries() const { return m_merge != nullptr; }
    // The merged entry with the choices made; only while hasEntries().
    const TPhoneBookEntry &merged() const { return m_merge->merged(); }
    int conflictCount() const;

private:
    void addSection(const QString &caption);
    void addRow(const QString &caption, const QString &value);
    void addChoiceRow(const QString &caption, const QString &name, const QStringList &choices,
                      const std::function<void(int)> &choose);
    void addFieldChoiceRow(const QString &caption, const DuplicateMerge::Conflict &conflict,
                           const std::vector<const TPhoneBookEntry *> &entries, const QStringList &labels);
    void addSexChoiceRow(const std::vector<const TPhoneBookEntry *> &entries, const QStringList &labels);
    static QStringList choiceTexts(const QStringList &values, const std::function<bool(size_t, int)> &holds,
                                   const QStringList &labels, size_t entryCount);

    std::unique_ptr<DuplicateMerge> m_merge;
};
