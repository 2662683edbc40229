/*
 * String helpers for backslash-separated paths, digit extraction and repetition. ShortenPath
 * splits a path with SplitString and rebuilds it with "...\" in place of the folders it leaves
 * out. ShortenLocalPath swaps slashes both ways around ShortenPath so that forward-slash paths get
 * the same treatment.
 */
#include "support/MiscUtils.h"

#include <climits>

namespace {

const QChar kBackslash = QLatin1Char('\\');
const QString kEllipsis = QStringLiteral("...\\");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString AddBackslash(const QString &path)
{
    // An empty path stays empty and does not become a lone backslash.
    if (path.isEmpty() || path.endsWith(kBackslash))
        return path;
    return path + kBackslash;
}

QString LastPathPart(QStringView path)
{
    // Without a backslash, lastIndexOf gives -1 and the whole text is returned.
    return path.mid(path.lastIndexOf(kBackslash) + 1).toString();
}

void SplitString(QStringView text, QStringView separator, QStringList &list)
{
    // The list is appended to and never cleared. An empty separator adds the whole text as one
    // element.
    if (separator.isEmpty()) {
        list.append(text.toString());
        return;
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0) {
            // A trailing separator yields an empty last piece, so "a\" adds "a" and "".
            list.append(text.mid(from).toString());
            return;
        }
        list.append(text.mid(from, at - from).toString());
        from = at + separator.size();
    }
}

QString ShortenPath(QStringView path, int mode, int width)
{
    if (path.size() <= width)
        return path.toString();

    QStringList pieces;
    SplitString(path, QStringView(&kBackslash, 1), pieces);
    const QString file = pieces.last();
    const QString &first = pieces.first();
    // A drive counts only when there is more than one piece and the first piece ends in ':', as in
    // "C:".
    const QString drive =
        (pieces.size() > 1 && first.size() >= 2 && first.endsWith(QLatin1Char(':'))) ? first + kBackslash : QString();

    // When the ellipsis and file alone reach the width, even the ellipsis is dropped.
    if (kEllipsis.size() + file.size() >= width)
        return file;
    if (drive.size() + kEllipsis.size() + file.size() >= width)
        return kEllipsis + file;

    // Middle pieces are taken one by one until the first that would pass the width.
    qsizetype total = drive.size() + kEllipsis.size() + file.size();
    const qsizetype firstMiddle = 1;
    const qsizetype lastMiddle = pieces.size() - 2;
    QString collected;
    // Mode 2 keeps the folders nearest the file. The other modes keep those after the first piece.
    // Piece 0 is never among the middle pieces, so it is dropped when it is not a drive. For
    // example, "C:\a\bb\ccc\f.txt" at width 15 gives "C:\a\...\f.txt", or "C:\...\f.txt" in mode
    // 2.
    if (mode == 2) {
        for (qsizetype i = lastMiddle; i >= firstMiddle; --i) {
            if (total + pieces[i].size() + 1 > width)
                break;
            total += pieces[i].size() + 1;
            collected.prepend(pieces[i] + kBackslash);
        }
        return drive + kEllipsis + collected + file;
    }
    for (qsizetype i = firstMiddle; i <= lastMiddle; ++i) {
        if (total + pieces[i].size() + 1 > width)
            break;
        total += pieces[i].size() + 1;
        collected += pieces[i] + kBackslash;
    }
    return drive + collected + kEllipsis + file;
}

QString LeftChars(QStringView text, int n)
{
    return n <= 0 ? QString() : text.left(n).toString();
}

QString RepeatChar(QChar c, int n)
{
    return n <= 0 ? QString() : QString(n, c);
}

QString DigitsOnly(QStringView text)
{
    // Empty text gives "0", while non-empty text without digits gives an empty string.
    if (text.isEmpty())
        return QStringLiteral("0");
    QString out;
    for (QChar c : text) {
        if (isDigit(c))
            out += c;
    }
    return out;
}

int DigitsToInt(QStringView text)
{
    qint64 value = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            continue;
        value = value * 10 + (c.unicode() - '0');
        // Non-digits are skipped, so "1-2" gives 12. The value stops at INT_MAX, so "9999999999"
        // gives INT_MAX instead of overflowing.
        if (value >= INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

QString IntToText(qint64 n)
{
    return QString::number(n);
}

QString ShortenLocalPath(QStringView path, int mode, int width)
{
    QString swapped = path.toString();
    // The path is converted to backslashes so that ShortenPath splits it, and it is converted back
    // after shortening.
    swapped.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString shortened = ShortenPath(swapped, mode, width);
    shortened.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return shortened;
}
