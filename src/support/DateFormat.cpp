/*
 * Parses and writes short dates by a pattern of d, m and y letters plus a separator character.
 * orderOf takes the field order from the pattern's first date letter. parse reads two or three
 * numbers with Scanner, puts them in that order, widens short years and lets QDate reject
 * impossible dates. format walks the pattern in runs of one letter. The user format is a single
 * function-local static that userFormat reads and setUserFormat overwrites.
 */
#include "support/DateFormat.h"

#include <QLocale>

namespace {

enum class Order { MDY, DMY, YMD };

// The first E, Y, M or D in any case decides the order, so "dd.mm.yyyy" gives DMY. A pattern with
// none of them falls back to MDY.
Order orderOf(QStringView pattern)
{
    for (QChar c : pattern) {
        switch (c.toUpper().unicode()) {
        case 'E':
        case 'Y':
            return Order::YMD;
        case 'M':
            return Order::MDY;
        case 'D':
            return Order::DMY;
        default:
            break;
        }
    }
    return Order::MDY;
}

class Scanner
{
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;
    }
    // At most four digits, as a date part never needs more.
    bool number(int &value, int &digits)
    {
        skipBlanks();
        value = 0;
        digits = 0;
        // Only ASCII digits are accepted, because isDigit also accepts digits of other scripts.
        while (m_pos < m_text.size() && m_text[m_pos].isDigit() && m_text[m_pos].unicode() < 128) {
            // A fifth digit fails the whole number, so "12345" is rejected instead of being read
            // as 1234.
            if (++digits > 4)
                return false;
            value = value * 10 + (m_text[m_pos].unicode() - '0');
            ++m_pos;
        }
        return digits > 0;
    }
    bool literal(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

DateFormat &currentUserFormat()
{
    static DateFormat format;
    return format;
}

// Replaces the first `from` found case-insensitively by `to`; returns whether it was found.
bool replaceFirst(QString &format, QStringView from, QStringView to)
{
    const qsizetype at = format.indexOf(from, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    format.replace(at, from.size(), to.toString());
    return true;
}

} // namespace

DateFormat DateFormat::fromStoredText(QStringView text)
{
    if (text.isEmpty())
        return DateFormat{};
    return DateFormat{text.front(), text.mid(1).toString()};
}

namespace DateText {

std::optional<QDate> parse(QStringView text, const DateFormat &format, QDate today)
{
    Scanner scan(text);
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    // The first number, the separator and the second number are required, so a lone number such as
    // "12" fails.
    if (!scan.number(n[0], digits[0]) || !scan.literal(format.separator) || !scan.number(n[1], digits[1]))
        return std::nullopt;
    int count = 2;
    if (scan.literal(format.separator)) {
        if (!scan.number(n[2], digits[2]))
            return std::nullopt;
        count = 3;
    }
    // Any character left after the numbers and blanks, such as a stray letter, rejects the whole
    // text.
    if (!scan.atEnd())
        return std::nullopt;

    // Two numbers keep today's year, and yearDigits stays 4 so that no century is added.
    int y = today.year(), m = 0, d = 0, yearDigits = 4;
    const Order order = orderOf(format.pattern);
    if (count == 3) {
        switch (order) {
        case Order::MDY:
            m = n[0], d = n[1], y = n[2], yearDigits = digits[2];
            break;
        case Order::DMY:
            d = n[0], m = n[1], y = n[2], yearDigits = digits[2];
            break;
        case Order::YMD:
            y = n[0], m = n[1], d = n[2], yearDigits = digits[0];
            break;
        }
    } else if (order == Order::DMY) {
        d = n[0], m = n[1];
    } else {
        m = n[0], d = n[1];
    }
    // Today in 2024, "5/3/30" in MDY gives y = 30 + 2000 = 2030, which is after 2024, so it
    // becomes 1930; "5/3/24" stays 2024. A three-digit year is kept as typed.
    if (yearDigits <= 2) {
        const int century = today.year() / 100 * 100;
        y += century;
        if (y > today.year())
            y -= 100;
    }
    // A four-digit "0000" gives year 0 and is rejected here.
    if (y < 1 || y > 9999)
        return std::nullopt;
    const QDate date(y, m, d);
    // Day and month ranges are checked only here, so "2/30/2023" fails.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString format(QDate date, const DateFormat &format)
{
    return DateText::format(date, format.pattern, format.separator);
}

QString format(QDate date, QStringView pattern, QChar separator)
{
    const QLocale locale;
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const char16_t upper = c.toUpper().unicode();
        qsizetype run = 1;
        // Runs compare letters case-insensitively, so "Mm" is one run of two letters and prints a
        // padded month.
        while (i + run < pattern.size() && pattern[i + run].toUpper() == c.toUpper())
            ++run;
        switch (upper) {
        case 'D':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += padded(date.day(), 2);
            else if (run == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case 'M':
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += padded(date.month(), 2);
            else if (run == 3)
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(date.month(), QLocale::LongFormat);
            break;
        case 'Y':
            // A run of one or two letters prints year modulo 100 with two digits (2024 gives "24",
            // year 5 gives "05"). A run of three or more prints four digits.
            out += run <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            break;
        case '/':
            // Each '/' in the run becomes one separator character.
            out += QString(run, separator);
            break;
        case '"':
        case '\'': {
            // Text up to the matching quote is copied without the quotes. An unclosed quote copies
            // to the end, and run then carries i past the end so the loop stops.
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            run = stop + 1 - i;
            break;
        }
        default:
            // Any other character run, blanks and digits included, is copied unchanged.
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

const DateFormat &userFormat()
{
    return currentUserFormat();
}

void setUserFormat(const DateFormat &format)
{
    currentUserFormat() = format;
}

} // namespace DateText

QString NormalizeDateFormat(QStringView format)
{
    QString out = format.toString();
    // A four-letter month takes two steps, MMMM to MMM and then MMM to MM. Otherwise a single MMM
    // becomes MM. The replacement is always upper case.
    if (replaceFirst(out, u"MMMM", u"MMM"))
        replaceFirst(out, u"MMM", u"MM");
    else
        replaceFirst(out, u"MMM", u"MM");
    if (replaceFirst(out, u"DDDD", u"DDD"))
        replaceFirst(out, u"DDD", u"DD");
    else
        replaceFirst(out, u"DDD", u"DD");
    // For example, "dd/mm/yy" has no YYYY and no YYY, so its yy becomes YYYY and the result is
    // "dd/mm/YYYY".
    if (!out.contains(u"YYYY", Qt::CaseInsensitive)) {
        if (!replaceFirst(out, u"YYY", u"YYYY"))
            replaceFirst(out, u"YY", u"YYYY");
    }
    return out;
}
