/*
 * Maps accented Latin-1 letters to plain ASCII letters behind one process-wide switch. A table
 * built at compile time covers codes 160 to 255. fold looks a character up in it, and FoldAccent
 * and FoldAccents apply fold only while the flag is on; otherwise they return the input unchanged.
 */
#include "support/AccentFolding.h"

#include <array>

namespace {

// Every caller shares this flag without any locking; AccentFoldingOff switches it off for a scope.
bool g_convertAccents = true;

// Latin-1 codes 160..255 to their plain letter, 0 where the character stays.
constexpr std::array<char, 96> makeTable()
{
    std::array<char, 96> t{};
    // The slot is the code minus 160, so code 163 lands in slot 3.
    auto set = [&t](int code, char plain) { t[static_cast<size_t>(code - 160)] = plain; };
    set(163, 'L');
    for (int c : {196, 197, 198})
        set(c, 'A');
    set(199, 'C');
    set(201, 'E');
    set(209, 'N');
    set(214, 'O');
    set(220, 'U');
    for (int c : {224, 225, 226, 228, 229, 230})
        set(c, 'a');
    set(231, 'c');
    for (int c : {233, 234, 235})
        set(c, 'e');
    for (int c = 236; c <= 239; ++c)
        set(c, 'i');
    set(241, 'n');
    for (int c : {242, 243, 244, 246})
        set(c, 'o');
    for (int c = 249; c <= 252; ++c)
        set(c, 'u');
    set(255, 'y');
    return t;
}

constexpr std::array<char, 96> kFold = makeTable();

QChar fold(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 160 || u > 255)
        return c;
    // For example, code 233 reads slot 73 and gives 'e'; code 215 has no entry, reads 0 and stays
    // as it is.
    const char plain = kFold[u - 160];
    return plain ? QLatin1Char(plain) : c;
}

} // namespace

bool ConvertAccents()
{
    return g_convertAccents;
}

void SetConvertAccents(bool on)
{
    g_convertAccents = on;
}

QChar FoldAccent(QChar c)
{
    return g_convertAccents ? fold(c) : c;
}

QString FoldAccents(QStringView text)
{
    // The copy is made first, so with the flag off the caller still gets a separate string with
    // the same text.
    QString out = text.toString();
    if (!g_convertAccents)
        return out;
    for (QChar &c : out)
        c = fold(c);
    return out;
}
