#pragma once

#include <QString>

// Folding of accented letters to plain ones, for sort keys, initials and searching.
// It acts only while the convert-accents flag is on (the user can turn it off).
bool ConvertAccents();
void SetConvertAccents(bool on);

QChar FoldAccent(QChar c);
QString FoldAccents(QStringView text);

// Holds the flag off for a scope and restores it after.
class AccentFoldingOff
{
public:
    AccentFoldingOff() : m_saved(ConvertAccents()) { SetConvertAccents(false); }
    ~AccentFoldingOff() { SetConvertAccents(m_saved); }
    AccentFoldingOff(const AccentFoldingOff &) = delete;
    AccentFoldingOff &operator=(const AccentFoldingOff &) = delete;

private:
    bool m_saved;
};
