/*
 * Decodes file bytes into text and converts text back into the book's single-byte form. decode
 * tries UTF-8 and falls back to the Ansi reading; toStored keeps storable characters and sends
 * every other one through nearestForm, which tries the kNearest table and then a compatibility
 * decomposition, testing each piece with storable.
 */
#include "exchange/CsvText.h"

#include "support/AnsiText.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// Letters that Unicode does not decompose but that readers know by a plain letter.
struct Nearest
{
    char16_t from;
    const char *to;
};
constexpr Nearest kNearest[] = {
    {u'ł', "l"},      {u'Ł', "L"},      {u'đ', "d"},       {u'Đ', "D"},      {u'ħ', "h"},
    {u'Ħ', "H"},      {u'ı', "i"},      {u'ŀ', "l"},       {u'Ŀ', "L"},      {u'ŧ', "t"},
    {u'Ŧ', "T"},      {u'ĸ', "k"},      {u'\u2010', "-"},  {u'\u2011', "-"}, {u'\u2012', "-"},
    {u'\u2212', "-"}, {u'\u2032', "'"}, {u'\u2033', "\""}, {u'\u00A0', " "},
};

bool storable(QChar c)
{
    const QByteArray b = Ansi::fromQString(QStringView(&c, 1));
    // Ansi conversion marks an unstorable character with a question mark, so a question mark
    // counts as storable only when the input itself was one.
    return b.at(0) != '?' || c == QLatin1Char('?');
}

QByteArray nearestForm(QStringView character)
{
    if (character.size() == 1) {
        for (const Nearest &n : kNearest) {
            if (n.from == character.front().unicode())
                return n.to;
        }
    }
    // Compatibility decomposition, keeping what can be stored and dropping combining marks.
    const QString decomposed = character.toString().normalized(QString::NormalizationForm_KD);
    QByteArray out;
    for (QChar c : decomposed) {
        if (c.isMark())
            continue;
        // One unstorable piece makes the whole character "?", and a character that decomposes only
        // into marks also gives "?".
        if (!storable(c))
            return "?";
        out += Ansi::fromQString(QStringView(&c, 1));
    }
    return out.isEmpty() ? QByteArray("?") : out;
}

} // namespace

namespace CsvText {

Decoded decode(QByteArrayView bytes)
{
    QByteArrayView body = bytes;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom)
        body = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    // Any invalid sequence anywhere in the body sends the whole file to the Ansi reading.
    if (!utf8.hasError())
        return {std::move(text), true};
    return {Ansi::toQString(bytes), false};
}

QByteArray toStored(QStringView text, bool *changed)
{
    // Text made only of ASCII and the 0xA0 to 0xFF range takes this shortcut and reports no
    // change.
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
    });
    if (latin1) {
        if (changed)
            *changed = false;
        return Ansi::fromQString(text);
    }
    // Precomposed forms first, so that e and a combining accent become one stored é.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(composed.size());
    bool any = false;
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed[i];
        if (storable(c)) {
            out += Ansi::fromQString(QStringView(&c, 1));
            continue;
        }
        any = true;
        // A surrogate pair is passed to nearestForm whole; a high surrogate at the very end goes
        // alone.
        const qsizetype length = (c.isHighSurrogate() && i + 1 < composed.size()) ? 2 : 1;
        out += nearestForm(QStringView(composed).sliced(i, length));
        i += length - 1;
    }
    if (changed)
        *changed = any;
    return out;
}

} // namespace CsvText
