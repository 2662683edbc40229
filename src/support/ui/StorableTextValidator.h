#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Refuses any edit of a line box (typing, pasting, dropping, input methods) that would bring in
// a character a phone book cannot store, instead of letting it turn into "?" on saving.
class StorableTextValidator : public QValidator
{
    Q_OBJECT
public:
    static inline const QString RefusedHint = QStringLiteral("This character cannot be stored in a phone book.");

    explicit StorableTextValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    // Gives the box a validator of its own and returns it.
    static StorableTextValidator *attach(QLineEdit *box);
    // The same, showing the hint as a tool tip at the box when a character is refused: for
    // boxes of windows without a status bar.
    static StorableTextValidator *attachWithToolTip(QLineEdit *box);

Q_SIGNALS:
    void refused();
};
