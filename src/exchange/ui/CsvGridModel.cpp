/*
 * Serves a scanned CsvTable to a table view by reference, without copying it, so the table must
 * outlive the model.
 */
#include "exchange/ui/CsvGridModel.h"

CsvGridModel::CsvGridModel(const CsvTable &table, QObject *parent) : QAbstractTableModel(parent), m_table(table) {}

int CsvGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell is being asked for children, and a flat table has none.
    return parent.isValid() ? 0 : m_table.lineCount();
}

int CsvGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant CsvGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_table.cell(index.row(), index.column());
}

QVariant CsvGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_table.columnHeader(section + 1);
    // Section 2 of a 12-line file is labelled "3 of 12".
    return QStringLiteral("%1 of %2").arg(section + 1).arg(m_table.lineCount());
}
