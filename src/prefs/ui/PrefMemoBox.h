#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A multi-line box with a maximum length for what is typed, where a line break counts as the
// two characters (CR LF) it takes when stored. Text put in by the program is never cut, so
// that loading and storing an over-long stored value loses nothing.
class PrefMemoBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    PrefMemoBox(const QString &name, int maxLength, QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }

    QStringList lines() const;
    void setLines(const QStringList &lines);

    // Stored texts break their lines with CR LF.
    QString storedText() const;
    void setStoredText(const QString &text);

    // Length as stored: line breaks count twice.
    static int storedLength(QStringView text);

private:
    void setProgramText(const QString &text);
    void enforceMaxLength();

    int m_maxLength;
    int m_limit; // m_maxLength, or the length of a longer text the program put in
};
