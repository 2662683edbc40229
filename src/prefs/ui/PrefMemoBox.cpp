/*
 * Checks that typed text stays within a length counted as stored, where each line break counts as
 * two characters. Text set by the program first raises the limit to its own stored length, so it
 * is never cut. Every textChanged runs the trimming, which keeps the longest prefix that fits.
 */
#include "prefs/ui/PrefMemoBox.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

PrefMemoBox::PrefMemoBox(const QString &name, int maxLength, QWidget *parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength), m_limit(maxLength)
{
    setObjectName(name);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &PrefMemoBox::enforceMaxLength);
}

QStringList PrefMemoBox::lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void PrefMemoBox::setLines(const QStringList &lines)
{
    setProgramText(lines.join(QLatin1Char('\n')));
}

QString PrefMemoBox::storedText() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void PrefMemoBox::setStoredText(const QString &text)
{
    QString plain = text;
    // CR LF must be replaced before a lone CR, or each CR LF would become two breaks.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setProgramText(plain);
}

int PrefMemoBox::storedLength(QStringView text)
{
    // Example: ab, a line break, cd is 5 characters plus 1 for the break, so 6.
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

void PrefMemoBox::setProgramText(const QString &text)
{
    m_limit = std::max(m_maxLength, storedLength(text));
    setPlainText(text);
}

void PrefMemoBox::enforceMaxLength()
{
    const QString text = toPlainText();
    if (storedLength(text) <= m_limit)
        return;
    // Typing or pasting past the limit keeps what fits; the cursor stays where it was.
    qsizetype keep = 0;
    int length = 0;
    while (keep < text.size()) {
        // Example with limit 5 and ab, break, cde: a makes 1, b 2, the break 4 and c 5; d would
        // make 6, so 4 characters are kept.
        const int step = text.at(keep) == QLatin1Char('\n') ? 2 : 1;
        if (length + step > m_limit)
            break;
        length += step;
        ++keep;
    }
    const int position = std::min(textCursor().position(), static_cast<int>(keep));
    {
        const QSignalBlocker blocker(this);
        setPlainText(text.left(keep));
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    Q_EMIT textChanged();
}
