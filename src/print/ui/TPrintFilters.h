#pragma once

#include "print/PrintFilter.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Which entries take part: all of them, or those with one of the checked flags set.
class TPrintFilters : public QDialog
{
    Q_OBJECT
public:
    TPrintFilters(const QStringList &flagNames, QWidget *parent = nullptr);

    PrintFilter filter() const;

private:
    void updateEnabled();
    void next();

    QRadioButton *m_disable;
    QRadioButton *m_enable;
    QLabel *m_label;
    std::array<QCheckBox *, PrintFilter::FlagCount> m_boxes{};
    QList<QPushButton *> m_selectButtons;
};
