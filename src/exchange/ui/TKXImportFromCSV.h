#pragma once

#include "exchange/CsvImport.h"
#include "exchange/CsvTable.h"

#include <QDialog>
#include <memory>
#include <vector>

class BookSession;
class CsvGridModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableView;

// Import from a delimited file in two steps: the delimiter and the file, then the mapping of
// each column to an entry field over a grid of the file; Finish builds the new book.
class TKXImportFromCSV : public QDialog
{
public:
    explicit TKXImportFromCSV(BookSession &session, QWidget *parent = nullptr);
    ~TKXImportFromCSV() override;

    static inline const QString Caption = QStringLiteral("Import from comma-delimited text file (CSV)");

    // After Finish: how many entries were made and how many fields had characters replaced.
    const CsvImport::Summary &summary() const { return m_summary; }
    const std::vector<int> &mapping() const { return m_mapping; }

private:
    QWidget *buildIntroPanel();
    QWidget *buildMappingPanel();
    void importPressed();
    void finishPressed();
    void showTable();
    void selectSource(int column);
    void chooseDestination(int destination);

    BookSession &m_session;
    CsvTable m_table;
    std::vector<int> m_mapping;
    CsvImport::Summary m_summary;
    std::unique_ptr<CsvGridModel> m_model;

    QStackedWidget *m_panels = nullptr;
    QLineEdit *m_delimiter = nullptr;
    QCheckBox *m_firstLineNames = nullptr;
    QTableView *m_grid = nullptr;
    QListWidget *m_sources = nullptr;
    QListWidget *m_destinations = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_scanned = false;
};
