#pragma once

#include <QGroupBox>

class EntryList;
class QCheckBox;
class QLineEdit;
class QPushButton;
struct Protection;

// "Password protection": sets or removes the open book's password. Changes take effect at once,
// whichever way the dialog is closed, and reach the file at the next save.
class KXDPrefPasswordGroup : public QGroupBox
{
    Q_OBJECT

public:
    static inline const QString ModifiedText = QStringLiteral("Modified: Password");
    static inline const QString MismatchMessage = QStringLiteral("Passwords do not match. Please enter\r\nit again.");
    static inline const QString SetMessage = QStringLiteral(
        "Password has been set. \r\nDo not forget to write it down!\r\n\r\nPlease save your Phone Book to enable this "
        "password.");
    static inline const QString EmptyMessage = QStringLiteral("Please enter a password of 1 to 15 characters.");
    // What the protection is, and what it is not.
    static inline const QString ProtectionNote = QStringLiteral(
        "The password only keeps this program from opening the phone book. The entries themselves are not "
        "encrypted: anyone who has the file can read them with other tools.");

    KXDPrefPasswordGroup(Protection &protection, EntryList &book, QWidget *parent = nullptr);

    // The controls from the protection state.
    void load();
    void confirm();

private:
    void toggled(bool on);
    void removeProtection();
    void updateEnabling();

    Protection &m_protection;
    EntryList &m_book;
    QCheckBox *m_protect;
    QLineEdit *m_password;
    QLineEdit *m_verify;
    QPushButton *m_confirm;
    bool m_loading = false;
};
