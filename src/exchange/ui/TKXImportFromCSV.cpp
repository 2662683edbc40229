/*
 * A two-panel import dialog: the first panel takes the delimiter and whether the first line holds
 * column names. The second shows the scanned file in a grid beside a source-column list and a
 * destination-field list. One default button first runs importPressed, which picks and scans the
 * file and switches panels. Once m_scanned is set, the same button runs finishPressed, which
 * builds the new book through CsvImport::finish and accepts. m_mapping, one destination row per
 * column, is read by selectSource and written by chooseDestination.
 */
#include "exchange/ui/TKXImportFromCSV.h"

#include "exchange/CsvScan.h"
#include "exchange/ImportDestinations.h"
#include "exchange/ui/CsvGridModel.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TKXImportFromCSV::TKXImportFromCSV(BookSession &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("TKXImportFromCSV"));
    setWindowTitle(Caption);
    m_panels = new QStackedWidget(this);
    m_panels->addWidget(buildIntroPanel());
    m_panels->addWidget(buildMappingPanel());

    m_import = new QPushButton(QStringLiteral("Import"), this);
    m_import->setObjectName(QStringLiteral("btnImport"));
    m_import->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // The lambda tests m_scanned on each click, so one button serves both steps; showTable sets
    // the flag and renames the button Finish.
    connect(m_import, &QPushButton::clicked, this, [this] { m_scanned ? finishPressed() : importPressed(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
    layout->addLayout(buttons);
    resize(640, 300);
}

TKXImportFromCSV::~TKXImportFromCSV() = default;

QWidget *TKXImportFromCSV::buildIntroPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlIntro"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(wrapped(QStringLiteral("This feature will import entries from a comma-delimited text file. Those "
                                             "files can be created with most popular database programs, or others such "
                                             "as Excel."),
                              panel));
    layout->addWidget(wrapped(QStringLiteral("WARNING:  Importing will occur in a new phone book file. If you wish to "
                                             "append it to an already existing phone book, save this imported phone "
                                             "book and then choose \"File|Merge\" to join them."),
                              panel));
    auto *row = new QHBoxLayout;
    row->addWidget(
        wrapped(QStringLiteral("Please choose what delimitation character to use (usually a comma \",')"), panel));
    m_delimiter = new QLineEdit(QStringLiteral(","), panel);
    m_delimiter->setObjectName(QStringLiteral("ebxDelimiter"));
    m_delimiter->setMaxLength(1);
    m_delimiter->setFixedWidth(40);
    row->addWidget(m_delimiter);
    layout->addLayout(row);
    m_firstLineNames = new QCheckBox(QStringLiteral("First line holds column names"), panel);
    m_firstLineNames->setObjectName(QStringLiteral("cbFirstLineNames"));
    layout->addWidget(m_firstLineNames);
    layout->addStretch();
    return panel;
}

QWidget *TKXImportFromCSV::buildMappingPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlMapping"));
    m_grid = new QTableView(panel);
    m_grid->setObjectName(QStringLiteral("grdImport"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sources = new QListWidget(panel);
    m_sources->setObjectName(QStringLiteral("lbxSource"));
    m_destinations = new QListWidget(panel);
    m_destinations->setObjectName(QStringLiteral("lbxDestination"));
    // Destination rows follow ImportDestinations::all() order, so the row number is the value
    // m_mapping stores for a column.
    for (const ImportDestination &d : ImportDestinations::all())
        m_destinations->addItem(QString::fromLatin1(d.caption));

    // Clicking any cell makes its column the source, keeping the grid, the source list and the
    // destination list in step.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) { selectSource(index.column()); });
    connect(m_sources, &QListWidget::currentRowChanged, this, &TKXImportFromCSV::selectSource);
    connect(m_destinations, &QListWidget::currentRowChanged, this, &TKXImportFromCSV::chooseDestination);

    auto *layout = new QGridLayout(panel);
    layout->addWidget(m_grid, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Please associate the imported fields with Phone Book fields:"), panel),
                      1, 0, 1, 3);
    layout->addWidget(m_sources, 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("goes into"), panel), 2, 1, Qt::AlignCenter);
    layout->addWidget(m_destinations, 2, 2);
    layout->setRowStretch(0, 3);
    layout->setRowStretch(2, 2);
    return panel;
}

void TKXImportFromCSV::importPressed()
{
    const QString text = m_delimiter->text();
    const QChar delimiter = text.isEmpty() ? QLatin1Char(',') : text.front(); // an empty box keeps the comma
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Comma-delimited file to import...");
    request.filter = QStringLiteral("Comma-delimited (*.csv *.txt);;All files (*)");
    request.mustExist = true;
    const QString path = Dialogs::instance().openFileName(this, request);
    // An empty path leaves the dialog on its first panel with nothing scanned.
    if (path.isEmpty())
        return;
    CsvScan::FileResult scanned = CsvScan::scanFile(path, delimiter);
    // On a failed scan the message is shown and the earlier table and mapping stay as they were.
    if (!scanned.ok) {
        Dialogs::instance().message(this, scanned.message, Dialogs::Kind::Error);
        return;
    }
    m_table = std::move(scanned.table);
    // With headings, CsvImport derives the starting mapping from them; otherwise every column
    // starts at Ignore, one slot per column.
    m_mapping = m_firstLineNames->isChecked()
                    ? CsvImport::mappingFromHeadings(m_table)
                    : std::vector<int>(static_cast<size_t>(m_table.columnCount()), ImportDestinations::Ignore);
    showTable();
}

void TKXImportFromCSV::showTable()
{
    m_model = std::make_unique<CsvGridModel>(m_table);
    m_grid->setModel(m_model.get());
    const QFontMetrics metrics(m_grid->font());
    m_grid->verticalHeader()->setDefaultSectionSize(metrics.height() + 4); // "AZ19" plus 4
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QFont headerFont = m_grid->horizontalHeader()->font();
    headerFont.setBold(true); // the selected column's heading is drawn bold
    const QFontMetrics headerMetrics(headerFont);
    // Each column is sized from its bold heading plus 10, widened to the widest cell in the first
    // 200 lines, plus 10 more and capped at 400. For example, a heading 50 wide and a widest cell
    // of 120 give min(130, 400) = 130. columnHeader takes the column number counted from 1.
    for (int c = 0; c < m_table.columnCount(); ++c) {
        int width = headerMetrics.horizontalAdvance(m_table.columnHeader(c + 1)) + 10;
        for (int r = 0; r < std::min(m_table.lineCount(), 200); ++r) // enough lines to size by
            width = std::max(width, metrics.horizontalAdvance(m_table.cell(r, c)));
        m_grid->setColumnWidth(c, std::min(width + 10, 400));
    }
    m_sources->clear();
    // Source names count from 1, so Field1 is column 0, and each list row equals its column index.
    for (int c = 1; c <= m_table.columnCount(); ++c)
        m_sources->addItem(QStringLiteral("Field%1").arg(c));
    m_panels->setCurrentIndex(1);
    m_import->setText(QStringLiteral("Finish"));
    m_scanned = true;
    // setCurrentRow reaches selectSource only when the row actually changes; the direct call makes
    // sure column 0 is selected and its destination shown either way.
    m_sources->setCurrentRow(0);
    selectSource(0);
}

void TKXImportFromCSV::selectSource(int column)
{
    // Out-of-range columns are ignored, including the -1 that currentRowChanged reports when the
    // source list is cleared.
    if (column < 0 || column >= m_table.columnCount())
        return;
    // Moving the list re-enters selectSource through currentRowChanged; this check keeps that
    // inner call from setting the row again.
    if (m_sources->currentRow() != column)
        m_sources->setCurrentRow(column);
    m_grid->selectColumn(column);
    // Setting the destination row fires chooseDestination, which writes the same value back into
    // this column's mapping slot.
    m_destinations->setCurrentRow(m_mapping[static_cast<size_t>(column)]);
}

void TKXImportFromCSV::chooseDestination(int destination)
{
    const int column = m_sources->currentRow();
    // The range check covers a current row of -1, before any source is chosen.
    if (column >= 0 && column < static_cast<int>(m_mapping.size()))
        m_mapping[static_cast<size_t>(column)] = destination;
}

void TKXImportFromCSV::finishPressed()
{
    // The check box state goes to finish along with the table and mapping; the result stays in
    // m_summary for summary() once the dialog has closed.
    m_summary = CsvImport::finish(m_session, m_table, m_mapping, m_firstLineNames->isChecked(), true);
    accept();
}
