#pragma once

#include <QDialog>

class QComboBox;

// Go to an entry by name: a list of every named entry in the current order.
class TGotoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TGotoDialog(QWidget *parent = nullptr);

    void setLines(const QStringList &lines, int preselected);
    QString chosenLine() const;
    void chooseLine(int index);

private:
    QComboBox *m_list = nullptr;
};
