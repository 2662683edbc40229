#pragma once

#include <QString>
#include <QStringList>
#include <utility>

// Splits a text into a list of pieces at a separator, or at any of a set of separator
// characters. The component owns the resulting list.
class TBrkApart
{
public:
    TBrkApart() = default;
    TBrkApart(const QString &breakString, bool breakArrayChar = false, bool allowEmptyString = false);

    QString baseString() const { return m_baseString; }
    void setBaseString(const QString &text) { m_baseString = text; }
    QString breakString() const { return m_breakString; }
    void setBreakString(const QString &separator) { m_breakString = separator; }
    // When on, every character of the break string is a separator by itself.
    bool breakArrayChar() const { return m_breakArrayChar; }
    void setBreakArrayChar(bool on) { m_breakArrayChar = on; }
    // When off, empty pieces are left out.
    bool allowEmptyString() const { return m_allowEmptyString; }
    void setAllowEmptyString(bool on) { m_allowEmptyString = on; }

    const QStringList &stringList() const { return m_stringList; }
    void setStringList(const QStringList &list) { m_stringList = list; }

    // Replaces the list with the pieces of the base string and returns it. An empty break
    // string leaves the base string whole.
    const QStringList &split();
    const QStringList &split(const QString &text);

private:
    // Position and length of the first separator at or after `from`; position -1 when none.
    std::pair<qsizetype, qsizetype> nextSeparator(qsizetype from) const;

    QString m_baseString;
    QString m_breakString;
    bool m_breakArrayChar = false;
    bool m_allowEmptyString = false;
    QStringList m_stringList;
};
