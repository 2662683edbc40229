#include "platform/SystemLocale.h"

#include <QLocale>
#include <QStringList>

namespace SystemLocale {

namespace {

// Blanks cannot separate dates (the reader skips them), marks such as the right-to-left mark
// are invisible, and birthdays are stored in a single-byte character set.
bool canSeparate(QChar c)
{
    return c.unicode() < 0x100 && !c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\'') &&
           c.category() != QChar::Other_Format;
}

} // namespace

DateFormat fromQtPattern(QStringView qtPattern)
{
    DateFormat format;
    format.separator = QLatin1Char('/');
    QStringList fields;
    bool separatorFound = false;
    bool quoted = false;
    qsizetype i = 0;
    while (i < qtPattern.size()) {
        const QChar c = qtPattern[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (!quoted && i + run < qtPattern.size() && qtPattern[i + run] == c)
            ++run;
        if (quoted) {
            // Quoted words are dropped with the rest of the decoration.
        } else if (c == QLatin1Char('d') && run <= 2) { // ddd and dddd are weekday names
            fields << QString(run, QLatin1Char('D'));
        } else if (c == QLatin1Char('M')) {
            fields << QString(run, QLatin1Char('M'));
        } else if (c == QLatin1Char('y')) {
            fields << QString(run == 1 ? 4 : run, QLatin1Char('Y')); // a lone y is the full year
        } else if (!separatorFound && canSeparate(c)) {
            format.separator = c;
            separatorFound = true;
        }
        i += run;
    }
    // Only the three numbers and the separator: the date reader accepts nothing else, and every
    // date the program writes must read back.
    format.pattern = NormalizeDateFormat(fields.join(format.separator));
    return format;
}

DateFormat shortDateFormat(const QString &overrideText, QStringView qtPattern)
{
    if (!overrideText.isEmpty())
        return DateFormat::fromStoredText(overrideText);
    return fromQtPattern(qtPattern);
}

DateFormat shortDateFormat()
{
    return shortDateFormat(qEnvironmentVariable(DateFormatVariable),
                           QLocale::system().dateFormat(QLocale::ShortFormat));
}

void applyShortDateFormat()
{
    DateText::setUserFormat(shortDateFormat());
}

} // namespace SystemLocale
