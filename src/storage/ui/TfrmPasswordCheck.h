#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the password of a protected book. OK is enabled only while the typed text matches
// the expected password, so a wrong one can never be confirmed.
class TfrmPasswordCheck : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPasswordCheck(QWidget *parent = nullptr);

    void setExpectedPassword(const QString &password);

private:
    void passwordEdited();

    QString m_expected;
    QLineEdit *m_password = nullptr;
    QPushButton *m_ok = nullptr;
};
