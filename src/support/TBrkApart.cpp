/*
 * Splits m_baseString into m_stringList by asking nextSeparator for each next match, either the
 * whole break string or any one of its characters, and copying the text between matches.
 */
#include "support/TBrkApart.h"

TBrkApart::TBrkApart(const QString &breakString, bool breakArrayChar, bool allowEmptyString)
    : m_breakString(breakString), m_breakArrayChar(breakArrayChar), m_allowEmptyString(allowEmptyString)
{
}

std::pair<qsizetype, qsizetype> TBrkApart::nextSeparator(qsizetype from) const
{
    if (m_breakString.isEmpty())
        return {-1, 0};
    if (!m_breakArrayChar)
        return {m_baseString.indexOf(m_breakString, from), m_breakString.size()};
    for (qsizetype i = from; i < m_baseString.size(); ++i) {
        if (m_breakString.contains(m_baseString[i]))
            return {i, 1};
    }
    return {-1, 0};
}

const QStringList &TBrkApart::split()
{
    m_stringList.clear();
    qsizetype from = 0;
    for (;;) {
        const auto [at, length] = nextSeparator(from);
        const QString piece = m_baseString.mid(from, at < 0 ? -1 : at - from);
        if (!piece.isEmpty() || m_allowEmptyString)
            m_stringList.append(piece);
        if (at < 0)
            return m_stringList;
        from = at + length;
    }
}

const QStringList &TBrkApart::split(const QString &text)
{
    m_baseString = text;
    return split();
}
