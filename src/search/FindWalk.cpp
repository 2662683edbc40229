#include "search/FindWalk.h"

#include "core/EntryList.h"
#include "search/DisplayLine.h"
#include "search/EntryMatcher.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>

namespace FindWalk {

std::optional<Match> next(const EntryList &book, int startPosition, const EntryMatcher &matcher)
{
    if (matcher.matchesNothing())
        return std::nullopt;
    for (int position = std::max(startPosition, 1); position <= book.indexSize(); ++position) {
        if (const std::optional<FieldId> field = matcher.firstMatch(*book.at(position)))
            return Match{position, *field};
    }
    return std::nullopt;
}

std::vector<Match> all(const EntryList &book, int startPosition, const EntryMatcher &matcher)
{
    std::vector<Match> matches;
    for (std::optional<Match> m = next(book, startPosition, matcher); m; m = next(book, m->position + 1, matcher))
        matches.push_back(*m);
    return matches;
}

int count(const EntryList &book, int startPosition, const EntryMatcher &matcher)
{
    int n = 0;
    for (std::optional<Match> m = next(book, startPosition, matcher); m; m = next(book, m->position + 1, matcher))
        ++n;
    return n;
}

QStringList previewLines(const EntryList &book, const std::vector<Match> &matches)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Line
    {
        QString text;
        QCollatorSortKey key;
    };
    std::vector<Line> lines;
    lines.reserve(matches.size());
    for (const Match &m : matches) {
        QString text = displayLine(*book.at(m.position));
        if (text.isEmpty())
            continue;
        // Upper-cased first: a collator of the C locale would not ignore case.
        QCollatorSortKey key = collator.sortKey(text.toUpper());
        lines.push_back({std::move(text), std::move(key)});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.key.compare(b.key) < 0; });
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (Line &l : lines)
        out.append(std::move(l.text));
    return out;
}

} // namespace FindWalk
