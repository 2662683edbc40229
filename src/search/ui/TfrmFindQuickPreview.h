#pragma once

#include <QWidget>

class QListWidget;

// Every entry a Find matched, by name, in a window that stays on top and lets the user go on
// working. "Goto" goes to the last entry of the current order with the selected line.
class TfrmFindQuickPreview : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmFindQuickPreview(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const;
    QString selectedLine() const;
    void selectLine(int row);

Q_SIGNALS:
    void gotoRequested(const QString &line);

private:
    void requestGoto();

    QListWidget *m_list = nullptr;
};
