#pragma once

#include "exchange/ui/ExportForms.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QPushButton;

// The dialog every export shows: its texts, an optional check box, "Export" and "Cancel".
// "Export" runs the export's job, which closes the dialog when it has run.
class TKXExportDialog : public QDialog
{
public:
    // Returns whether the export ran (the dialog then closes); false keeps it open.
    using Job = std::function<bool(TKXExportDialog &dialog)>;

    TKXExportDialog(const ExportForm &form, Job job, QWidget *parent = nullptr);

    bool isChecked() const;
    // The index of the chosen one of the form's choices; 0 when it has none.
    int choice() const;
    // The job turns Cancel off while it writes.
    void setCancelEnabled(bool enabled);

private:
    void exportPressed();

    Job m_job;
    QCheckBox *m_check = nullptr;
    QButtonGroup *m_choices = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_cancel = nullptr;
};
