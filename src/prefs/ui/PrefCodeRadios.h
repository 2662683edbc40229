#pragma once

#include <QButtonGroup>

class QRadioButton;

// Radio buttons standing for stored codes. A code no button stands for checks the fallback
// button, or no button at all when there is none.
class PrefCodeRadios : public QButtonGroup
{
    Q_OBJECT

public:
    explicit PrefCodeRadios(QObject *parent = nullptr) : QButtonGroup(parent) {}

    void add(QRadioButton *button, int code);
    void setFallback(QRadioButton *button, int code);

    void setCode(int code);
    // The checked button's code, or `none` when no button is checked.
    int code(int none) const;

private:
    QRadioButton *m_fallback = nullptr;
};
