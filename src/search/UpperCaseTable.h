#pragma once

#include <QByteArray>
#include <QLocale>
#include <array>

// Upper-casing of Windows-1252 text one byte at a time by the locale's rules. A character whose
// upper case is not one Windows-1252 character (ß, µ) stays as it is, so positions in the
// upper-cased text are positions in the original.
class UpperCaseTable
{
public:
    explicit UpperCaseTable(const QLocale &locale = QLocale());

    unsigned char upper(unsigned char byte) const { return m_upper[byte]; }
    QByteArray upper(QByteArrayView text) const;

private:
    std::array<unsigned char, 256> m_upper{};
};
