#pragma once

#include "print/layouts/Envelope.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;
struct TBookPreferences;

// The envelope dialog: sender and destination addresses, the envelope size and the number of
// copies; it keeps its choices between uses.
class TPrintAnEnveloppe : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintAnEnveloppe(QWidget *parent = nullptr);

    Envelope::Options options() const;
    int copies() const;
    // Composes and prints the envelope of `entry`; an error message, empty when it went well.
    QString print(const TPhoneBookEntry &entry, const TBookPreferences &preferences, bool lastNameFirst,
                  int addressFormat, QWidget *mainWindow);

private:
    QRadioButton *radio(const char *name, const char *caption);

    QRadioButton *m_senderPers, *m_senderBus, *m_senderNone;
    QRadioButton *m_destPers, *m_destBus, *m_destNone;
    QRadioButton *m_format1, *m_format2;
    QSpinBox *m_copies;
};
