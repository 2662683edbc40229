#pragma once

#include "support/AnsiText.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

// A length-prefixed string of at most N single-byte characters, laid out as stored on disk:
// one length byte followed by N character bytes. A length byte above N (a damaged file) reads
// as N. Assigning a longer text keeps its first N characters.
template <int N>
struct ShortString
{
    static_assert(N >= 1 && N <= 255);
    static constexpr int Capacity = N;

    std::uint8_t len;
    char chars[N];

    int length() const { return std::min<int>(len, N); }
    bool isEmpty() const { return length() == 0; }
    QByteArrayView bytes() const { return QByteArrayView(chars, length()); }
    QString text() const { return Ansi::toQString(bytes()); }

    void setBytes(QByteArrayView value)
    {
        const int n = static_cast<int>(std::min<qsizetype>(value.size(), N));
        if (n > 0)
            std::memcpy(chars, value.data(), static_cast<size_t>(n));
        len = static_cast<std::uint8_t>(n);
    }
    void setText(QStringView value) { setBytes(Ansi::fromQString(value.left(N))); }
    void clear() { len = 0; }

    // Fills the whole field, tail included, so that written bytes are deterministic.
    void fill(char c)
    {
        len = static_cast<std::uint8_t>(c);
        std::memset(chars, c, N);
    }
};

// A NUL-terminated text of at most N-1 characters in an N-byte array.
// A missing terminator (a damaged file) ends the text at the array's end.
template <int N>
struct CText
{
    static constexpr int Capacity = N - 1;

    char chars[N];

    int length() const
    {
        const void *nul = std::memchr(chars, 0, N);
        return nul ? static_cast<int>(static_cast<const char *>(nul) - chars) : N - 1;
    }
    bool isEmpty() const { return chars[0] == 0; }
    QByteArrayView bytes() const { return QByteArrayView(chars, length()); }
    QString text() const { return Ansi::toQString(bytes()); }

    void setBytes(QByteArrayView value)
    {
        const int n = static_cast<int>(std::min<qsizetype>(value.size(), Capacity));
        if (n > 0)
            std::memcpy(chars, value.data(), static_cast<size_t>(n));
        chars[n] = 0;
    }
    void setText(QStringView value) { setBytes(Ansi::fromQString(value.left(Capacity))); }
    void clear() { chars[0] = 0; }
};
