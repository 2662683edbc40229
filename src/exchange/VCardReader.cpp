/*
 * Turns the bytes of a vCard file into cards in two passes. logicalLines first rebuilds content
 * lines from physical lines that were folded or broken by quoted-printable soft breaks. read then
 * walks those lines as a small state machine between BEGIN:VCARD and END:VCARD and hands each line
 * inside a card to parseProperty. parseProperty splits the head with splitHead, sorts out group,
 * name and parameters, and decodes text values through decodeQuotedPrintable and decodeText;
 * binary values are only flagged. A card with any bad line is dropped whole and reported at the
 * line of its BEGIN.
 */
#include "exchange/VCardReader.h"

#include "exchange/CsvText.h"
#include "support/AnsiText.h"

#include <QStringDecoder>
#include <optional>

namespace {

// One content line after unfolding, with the number of the physical line it began on; every skip
// reason quotes that number.
struct LogicalLine
{
    QByteArray text;
    int line = 0;
};

// True when the head, the text before the first colon, names quoted-printable anywhere, either as
// ENCODING=QUOTED-PRINTABLE or in the bare 2.1 form; a line with no colon, or a colon at 0, never
// counts.
bool isQuotedPrintableHead(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// Undoes folding (a line that begins with a blank continues the one before) and the soft line
// breaks of quoted-printable values (a value that ends in "=" goes on in the next line).
std::vector<LogicalLine> logicalLines(const QByteArray &bytes)
{
    std::vector<LogicalLine> lines;
    int number = 0;
    bool softBreak = false;
    // Physical lines are counted from 1, and the CR of a CR LF is cut before any test.
    for (QByteArrayView physical : bytes.split('\n')) {
        ++number;
        if (physical.endsWith('\r'))
            physical.chop(1);
        if (!lines.empty() && (softBreak || physical.startsWith(' ') || physical.startsWith('\t'))) {
            QByteArray &open = lines.back().text;
            // Soft break: the trailing "=" is dropped and the next line is joined trimmed, so
            // "NOTE;ENCODING=QUOTED-PRINTABLE:caf=C3=" followed by "=A9" gives "...:caf=C3=A9".
            if (softBreak) {
                open.chop(1);
                open += physical.trimmed();
            } else {
                // Fold: only the one leading blank is removed, and any further spaces belong to
                // the value.
                open += physical.sliced(1);
            }
        } else if (!physical.trimmed().isEmpty()) {
            lines.push_back({physical.toByteArray(), number});
        } else {
            // An empty line that continues nothing opens no logical line and is dropped.
            softBreak = false;
            continue;
        }
        const QByteArray &open = lines.back().text;
        // Recomputed after every line, so a soft break carries over only while the joined line
        // still ends in "=" under a quoted-printable head.
        softBreak = open.endsWith('=') && isQuotedPrintableHead(open);
    }
    return lines;
}

QString unquote(QString value)
{
    // Only quotes around the whole value are removed; a value that is a single quote character
    // stays as it is.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

// Parts of the line before its value, split at semicolons outside quotes; the index of the
// colon that starts the value, -1 when there is none.
qsizetype splitHead(QByteArrayView line, QList<QByteArray> &parts)
{
    bool quoted = false;
    QByteArray part;
    // Quote characters stay in the part and are removed later by unquote; they only keep a
    // semicolon or colon inside them from splitting, so TYPE="home,voice" stays one part.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == ';' || c == ':')) {
            parts << part;
            part.clear();
            if (c == ':')
                return i;
            continue;
        }
        part += c;
    }
    // With no colon outside quotes the last part is never pushed, and parseProperty rejects the
    // line.
    return -1;
}

QString decodeText(const QByteArray &value, const QString &charset, bool fileIsUtf8)
{
    // The CHARSET parameter is used when Qt knows it and decodes the bytes without error;
    // otherwise the file-wide UTF-8 guess decides.
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.toLatin1().constData());
        if (decoder.isValid()) {
            QString text = decoder.decode(value);
            if (!decoder.hasError())
                return text;
        }
    }
    return fileIsUtf8 ? QString::fromUtf8(value) : Ansi::toQString(value);
}

bool isBinaryName(QStringView name)
{
    return name == u"PHOTO" || name == u"LOGO" || name == u"SOUND" || name == u"KEY";
}

std::optional<VCardProperty> parseProperty(const LogicalLine &logical, bool fileIsUtf8)
{
    QList<QByteArray> head;
    const qsizetype colon = splitHead(logical.text, head);
    // A line without a value or with an empty name is not a property, and read spoils the card for
    // it.
    if (colon < 0 || head.isEmpty() || head.front().trimmed().isEmpty())
        return std::nullopt;
    VCardProperty property;
    property.line = logical.line;
    const QString fullName = QString::fromLatin1(head.front().trimmed());
    // Only the last dot splits off the group, so "item1.TEL" gives group item1 and name TEL;
    // without a dot lastIndexOf gives -1 and mid(0) keeps the whole name.
    const qsizetype dot = fullName.lastIndexOf(QLatin1Char('.'));
    property.group = dot >= 0 ? fullName.left(dot) : QString();
    property.name = fullName.mid(dot + 1).toUpper();
    QString encoding;
    QString charset;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QString param = QString::fromUtf8(head[i]).trimmed();
        const qsizetype eq = param.indexOf(QLatin1Char('='));
        // With no "=", eq is -1, so mid(0) makes the whole parameter the value and the key is
        // settled just below.
        QString key = eq >= 0 ? param.left(eq).trimmed().toUpper() : QString();
        const QString value = unquote(param.mid(eq + 1).trimmed());
        if (key.isEmpty()) { // 2.1 names a type or an encoding alone
            const QString upper = value.toUpper();
            // So "TEL;HOME;VOICE" gives two TYPE parameters, HOME and VOICE, while a bare
            // QUOTED-PRINTABLE becomes ENCODING.
            key = upper == u"QUOTED-PRINTABLE" || upper == u"BASE64" || upper == u"8BIT" || upper == u"7BIT"
                      ? QStringLiteral("ENCODING")
                      : QStringLiteral("TYPE");
        }
        if (key == u"ENCODING")
            encoding = value.toUpper();
        else if (key == u"CHARSET")
            charset = value;
        property.params.emplace_back(key, value);
    }
    const QByteArray raw = logical.text.mid(colon + 1);
    const bool dataUri = raw.startsWith("data:") || raw.startsWith("DATA:");
    // B is the base64 name used by 3.0 and 4.0. A binary value is never decoded and its text value
    // stays empty.
    if (encoding == u"B" || encoding == u"BASE64" || dataUri || isBinaryName(property.name)) {
        property.binary = true;
        return property;
    }
    // Quoted-printable is undone first because the charset applies to the bytes it yields; 8BIT
    // and 7BIT values pass through as written.
    const QByteArray bytes = encoding == u"QUOTED-PRINTABLE" ? VCardReader::decodeQuotedPrintable(raw) : raw;
    property.value = decodeText(bytes, charset, fileIsUtf8);
    return property;
}

bool isLine(QByteArrayView line, const char *what)
{
    // Case and surrounding blanks are ignored, so " begin:vcard" opens a card.
    return line.trimmed().compare(QByteArrayView(what), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace VCardReader {

QByteArray decodeQuotedPrintable(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '=') {
            out += c;
            continue;
        }
        // Both hex digits must be present: "=C3" becomes one byte, while "=4" at the very end
        // fails this test and both characters are kept.
        if (i + 2 < text.size()) {
            bool ok = false;
            const int value = text.sliced(i + 1, 2).toByteArray().toInt(&ok, 16);
            if (ok) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        if (i == text.size() - 1)
            break; // a soft break left at the end
        out += c; // a stray "=" stays as it is
    }
    return out;
}

Result read(const QByteArray &bytes)
{
    // Whether the file is UTF-8 is decided once, from all its bytes, and applies to every value
    // without a usable CHARSET.
    const bool fileIsUtf8 = CsvText::decode(bytes).utf8;
    Result result;
    std::optional<VCardCard> open;
    QString openProblem;
    // Files the open card as a card when problem is empty, or as a skip at its BEGIN line
    // otherwise, and leaves no card open.
    const auto closeOpen = [&](const QString &problem) {
        if (!problem.isEmpty())
            result.skipped.push_back({open->line, problem});
        else
            result.cards.push_back(std::move(*open));
        open.reset();
        openProblem.clear();
    };
    for (const LogicalLine &logical : logicalLines(bytes)) {
        if (isLine(logical.text, "BEGIN:VCARD")) {
            if (open)
                closeOpen(QStringLiteral("another card begins at line %1 before its END:VCARD").arg(logical.line));
            open = VCardCard{logical.line, {}};
            continue;
        }
        if (!open)
            continue; // text between cards
        if (isLine(logical.text, "END:VCARD")) {
            closeOpen(openProblem);
            continue;
        }
        // After the first problem the card's other lines are ignored, so each skip carries exactly
        // one reason.
        if (!openProblem.isEmpty())
            continue;
        // MaxLineBytes is 1 << 20, that is 1048576 bytes, counted after unfolding.
        if (logical.text.size() > MaxLineBytes) {
            openProblem = QStringLiteral("line %1 is too long").arg(logical.line);
            continue;
        }
        std::optional<VCardProperty> property = parseProperty(logical, fileIsUtf8);
        if (!property)
            openProblem = QStringLiteral("line %1 is not a property").arg(logical.line);
        else
            open->properties.push_back(std::move(*property));
    }
    // A card still open at the end of the file is skipped with its own earlier problem, if it had
    // one, or else for the missing END.
    if (open)
        closeOpen(openProblem.isEmpty() ? QStringLiteral("it has no END:VCARD") : openProblem);
    return result;
}

} // namespace VCardReader
