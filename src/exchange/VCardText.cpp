/*
 * Converts between the book's text and vCard value text, and cuts finished content lines into
 * folded lines. escape and escapeUri share one routine that differs only in whether commas and
 * semicolons are escaped. unescape and split read values back; split cuts first and then unescapes
 * each part.
 */
#include "exchange/VCardText.h"

namespace VCardText {

namespace {

QString escaped(QStringView text, bool separators)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || (separators && (c == u',' || c == u';'))) {
            out += u'\\';
            out += c;
        } else if (c == u'\r' || c == u'\n') {
            out += QLatin1String("\\n");
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString escape(QStringView text)
{
    return escaped(text, true);
}

QString escapeUri(QStringView text)
{
    return escaped(text, false);
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n' || next == u'N')
            out += QLatin1String("\r\n");
        else if (next == u'\\' || next == u',' || next == u';' || next == u':')
            out += next;
        else
            out += c, out += next; // not an escape: kept as written
    }
    return out;
}

QStringList split(QStringView text, QChar separator)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // The escaped character is stepped over, so an escaped separator never splits;
            // unescaping happens per part afterwards.
            ++i;
        } else if (text[i] == separator) {
            parts << unescape(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last separator is always added, so "Doe;John;;;" gives five parts and an
    // empty text gives one empty part.
    parts << unescape(text.sliced(start));
    return parts;
}

QByteArray folded(QStringView line)
{
    constexpr qsizetype Width = 75;
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = Width;
    // The first line holds 75 bytes and each continuation 74 plus its leading space, so 200 ASCII
    // bytes fold as 75, 74 and 51.
    while (bytes.size() - start > room) {
        qsizetype end = start + room;
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
        // character's first byte.
        while (end > start && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
            --end; // not inside a character
        out += bytes.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = Width - 1;
    }
    out += bytes.mid(start);
    out += "\r\n";
    return out;
}

} // namespace VCardText
