#include "search/FindWalk.h"

#include "core/EntryList.h"
#include "search/ChainScan.h"
#include "search/DisplayLine.h"
#include "search/EntryMatcher.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>

namespace {

// A walk tests this many entries in index order before it reads the whole book in memory order:
// entries stored one after another are read much faster than in sorted order, but a match close
// to the start should not cost a pass over everything.
constexpr int kIndexLead = 256;

using ChainScan::Found;

} // namespace

namespace FindWalk {

std::optional<Match> next(const EntryList &book, int startPosition, const EntryMatcher &matcher)
{
    if (matcher.matchesNothing())
        return std::nullopt;
    const int start = std::max(startPosition, 1);
    const int lead = std::min(book.indexSize(), start + kIndexLead - 1);
    for (int position = start; position <= lead; ++position) {
        if (const std::optional<FieldId> field = matcher.firstMatch(*book.at(position)))
            return Match{position, *field};
    }
    if (lead >= book.indexSize())
        return std::nullopt;
    const Found found = ChainScan::matches(book, matcher);
    for (int position = lead + 1; !found.empty() && position <= book.indexSize(); ++position) {
        if (const auto it = found.find(book.at(position)); it != found.end())
            return Match{position, it->second};
    }
    return std::nullopt;
}

std::vector<Match> all(const EntryList &book, int startPosition, const EntryMatcher &matcher)
{
    std::vector<Match> matches;
    if (matcher.matchesNothing())
        return matches;
    const Found found = ChainScan::matches(book, matcher);
    for (int position = std::max(startPosition, 1); !found.empty() && position <= book.indexSize(); ++position) {
        if (const auto it = found.find(book.at(position)); it != found.end())
            matches.push_back({position, it->second});
    }
    return matches;
}

int count(const EntryList &book, int startPosition, const EntryMatcher &matcher)
{
    return static_cast<int>(all(book, startPosition, matcher).size());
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
