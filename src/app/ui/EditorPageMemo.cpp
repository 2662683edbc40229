/*
 * Keeps a plain-text box whose text is exchanged with CR LF breaks while the widget holds single
 * LF breaks, and keeps its stored length within m_maxLength. toStored and toShown convert between
 * the two forms, and storedText and setStoredText apply them at the edges. Text enters three ways,
 * each checked: key presses and pastes against room(), which counts each break as two and credits
 * the selection about to be replaced, and key presses, pastes and input-method commits against
 * Ansi::canStore, emitting refused() when that fails.
 */
#include "app/ui/EditorPageMemo.h"

#include "support/AnsiText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace {

const QString kStoredBreak = QStringLiteral("\r\n");
const QChar kShownBreak = QLatin1Char('\n');

// Stored characters of shown text: every line break takes two.
int storedLength(const QString &shown)
{
    // Example: "ab\ncd" has size 5 and one break, so it costs 6, the length of "ab\r\ncd".
    return static_cast<int>(shown.size() + shown.count(kShownBreak));
}

} // namespace

EditorPageMemo::EditorPageMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab moves focus to the next control instead of inserting a tab character.
    setTabChangesFocus(true);
}

bool EditorPageMemo::movesInText(const QKeyEvent *event)
{
    const QKeyCombination pressed = event->keyCombination();
    // Whole combinations are compared, so Ctrl+Shift+End or Page Down with any modifier does not
    // match.
    return pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Home) ||
           pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_End) || pressed == QKeyCombination(Qt::Key_PageUp) ||
           pressed == QKeyCombination(Qt::Key_PageDown);
}

QString EditorPageMemo::toStored(const QString &shown)
{
    QString stored = shown;
    stored.replace(kShownBreak, kStoredBreak);
    return stored;
}

QString EditorPageMemo::toShown(const QString &stored)
{
    QString shown = stored;
    // CR LF pairs go first; a CR left over is a lone break and becomes LF too, so "a\r\nb\rc"
    // becomes "a\nb\nc".
    shown.replace(kStoredBreak, QString(kShownBreak));
    shown.replace(QLatin1Char('\r'), kShownBreak);
    return shown;
}

QString EditorPageMemo::storedText() const
{
    return toStored(toPlainText());
}

void EditorPageMemo::setStoredText(const QString &text)
{
    setPlainText(toShown(text));
}

int EditorPageMemo::room() const
{
    // selectedText() reports breaks as U+2029, so they are turned back into LF before counting.
    // Example: maximum 10, text "abcd\nef" costs 8, selection "d\ne" costs 4, room 10 - 8 + 4 = 6.
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, kShownBreak);
    return m_maxLength - storedLength(toPlainText()) + storedLength(selected);
}

void EditorPageMemo::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter insert one break costing two stored characters, so they are refused when
    // only one is left.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QString(kShownBreak) : event->text();
    // Only printable text counts as an insertion; navigation keys, Backspace and control keys
    // carry empty or non-printable text and go straight to the base class.
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.front().isPrint());
    // Text that does not fit is swallowed without refused(), which is kept for characters that
    // cannot be stored.
    if (inserts && storedLength(typed) > room()) {
        event->accept();
        return;
    }
    if (inserts && !Ansi::canStore(typed)) {
        event->accept();
        Q_EMIT refused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EditorPageMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // CR LF and lone CR become LF first, so the loop below can count every break as two.
    QString text = toShown(source->text());
    if (!Ansi::canStore(text)) {
        Q_EMIT refused();
        return;
    }
    // room() is negative when the text already exceeds m_maxLength, for instance after
    // setMaxLength lowered it; clamping to 0 then keeps nothing.
    const int available = std::max(0, room());
    // Cut the pasted text so that its stored form fits.
    int used = 0;
    qsizetype keep = 0;
    while (keep < text.size()) {
        // Example: with 2 available, "a\nb" keeps "a" (1), then the break would make 3 and stops
        // the cut.
        const int cost = text[keep] == kShownBreak ? 2 : 1;
        if (used + cost > available)
            break;
        used += cost;
        ++keep;
    }
    text.truncate(keep);
    QTextCursor cursor = textCursor();
    // Inserting through the cursor replaces the selection, whose length room() already credited.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void EditorPageMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (Ansi::canStore(commit)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    Q_EMIT refused();
    // The composition in progress is kept, but its commit is dropped: a new event with the same
    // preedit and attributes, an empty commit string and the original replacement range.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
}
