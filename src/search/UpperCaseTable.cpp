/*
 * Builds a 256-entry byte map once for the given locale so that upper-casing is a table lookup.
 * upper(text) then maps every byte through it, and the output always has the input's length.
 */
#include "search/UpperCaseTable.h"

#include "support/AnsiText.h"

UpperCaseTable::UpperCaseTable(const QLocale &locale)
{
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString raised = locale.toUpper(Ansi::toQString(QByteArrayView(&byte, 1)));
        const QByteArray back = Ansi::fromQString(raised);
        // A byte is raised only when its upper case comes back as exactly one byte that reads the
        // same; otherwise it maps to itself.
        const bool single = raised.size() == 1 && back.size() == 1 && Ansi::toQString(back) == raised;
        m_upper[b] = single ? static_cast<unsigned char>(back[0]) : static_cast<unsigned char>(b);
    }
}

QByteArray UpperCaseTable::upper(QByteArrayView text) const
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(m_upper[static_cast<unsigned char>(text[i])]);
    return out;
}
