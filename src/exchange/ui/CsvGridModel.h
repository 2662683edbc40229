#pragma once

#include "exchange/CsvTable.h"

#include <QAbstractTableModel>

// The scanned file as the import dialog's grid shows it: a column per field headed
// "Field3=CHAR,25,0,0", a row per line labelled "1 of 12". Cells are read on demand, so a file
// of many thousand lines costs no widget per cell.
class CsvGridModel : public QAbstractTableModel
{
public:
    explicit CsvGridModel(const CsvTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CsvTable &m_table;
};
