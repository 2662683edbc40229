#pragma once

#include <QWidget>
#include <functional>

class QDialog;
class QPushButton;

// "Ok", "Apply" and "Cancel" of both preference dialogs. Apply starts disabled, stores and
// saves through `apply`, and is disabled again after.
class PrefButtons : public QWidget
{
    Q_OBJECT

public:
    PrefButtons(QDialog *dialog, std::function<void()> apply);

    bool applyEnabled() const;
    void setApplyEnabled(bool enabled);

private:
    QPushButton *m_apply;
};
