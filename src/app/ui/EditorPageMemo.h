#pragma once

#include <QPlainTextEdit>

// The multi-line comment box of an editor page. Its text is exchanged in the record's form,
// line breaks as CR LF, and its maximum length counts them that way, so that what the box
// holds always fits the field.
class EditorPageMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EditorPageMemo(QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    QString storedText() const;
    void setStoredText(const QString &text);

    // Ctrl+Home, Ctrl+End, Page Up and Page Down move in the text here, although the window
    // uses them for its commands everywhere else.
    static bool movesInText(const QKeyEvent *event);

    static QString toStored(const QString &shown);
    static QString toShown(const QString &stored);

Q_SIGNALS:
    // Typed, pasted or composed text held a character a phone book cannot store; it was not taken.
    void refused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // How many stored characters can still be added when the selection is replaced.
    int room() const;

    int m_maxLength = 2048;
};
