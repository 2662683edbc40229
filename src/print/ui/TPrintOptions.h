#pragma once

#include "print/PageSelection.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// Which pages go to the printer: all, a range, or the pages of chosen initials. Shows the
// letters printed last time and those modified since, in this style.
class TPrintOptions : public QDialog
{
    Q_OBJECT
public:
    // The letter sets are sorted on show; `lastPrinted` and `modified` receive the sorted texts.
    TPrintOptions(int totalPages, QString &lastPrinted, QString &modified, QWidget *parent = nullptr);

    PageSelection selection() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leaveFrom();
    void leaveTo();

    int m_totalPages;
    QRadioButton *m_all;
    QRadioButton *m_some;
    QRadioButton *m_letters;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QLineEdit *m_lettersToPrint;
};
