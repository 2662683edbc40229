#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;

// The style dialog: one of the six print styles, with what it prints, its size and a sample.
class TPrintAPhoneBook : public QDialog
{
    Q_OBJECT
public:
    // `forPreview` captions the dialog and its default button for a preview.
    TPrintAPhoneBook(bool forPreview, int preselectedStyle, QWidget *parent = nullptr);

    int style() const;
    void setStyle(int style);

Q_SIGNALS:
    void printerSetupRequested();

private:
    void styleChanged();

    QList<QRadioButton *> m_styles;
    QLabel *m_availInfo;
    QLabel *m_dimCm;
    QLabel *m_dimInch;
    QLabel *m_sample;
};
