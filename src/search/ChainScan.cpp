#include "search/ChainScan.h"

#include "search/EntryMatcher.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How many entries ahead of the one being tested a walker asks for fields to be loaded.
constexpr int kPrefetchDistance = 4;
// Entries a walker takes at a time from the shared count.
constexpr int kBlock = 64;
// Below this many entries a second thread costs more than it saves.
constexpr int kTwoWalkersFrom = 4096;

using Hit = std::pair<const TPhoneBookEntry *, FieldId>;

// The two walkers share one count of entries taken, so together they test each entry once.
class Claims
{
public:
    explicit Claims(int total) : m_total(total) {}
    int take()
    {
        const int from = m_taken.fetch_add(kBlock, std::memory_order_relaxed);
        return from >= m_total ? 0 : std::min(kBlock, m_total - from);
    }

private:
    const int m_total;
    std::atomic<int> m_taken{0};
};

template <typename Iterator>
void walk(Iterator it, Iterator end, Claims &claims, const EntryMatcher &matcher, std::vector<Hit> &hits)
{
    Iterator ahead = it;
    for (int i = 0; i < kPrefetchDistance && ahead != end; ++i, ++ahead)
        matcher.prefetch(*ahead);
    while (const int n = claims.take()) {
        for (int i = 0; i < n; ++i, ++it) {
            if (ahead != end)
                matcher.prefetch(*ahead++);
            if (const std::optional<FieldId> field = matcher.firstMatch(*it))
                hits.emplace_back(&*it, *field);
        }
    }
}

} // namespace

namespace ChainScan {

Found matches(const EntryList &book, const EntryMatcher &matcher)
{
    const EntryList::Chain &chain = book.chain();
    Claims claims(book.count());
    std::vector<Hit> front;
    std::vector<Hit> back;
    if (book.count() >= kTwoWalkersFrom && std::thread::hardware_concurrency() > 1) {
        std::thread fromEnd([&] { walk(chain.rbegin(), chain.rend(), claims, matcher, back); });
        walk(chain.begin(), chain.end(), claims, matcher, front);
        fromEnd.join();
    } else {
        walk(chain.begin(), chain.end(), claims, matcher, front);
    }
    Found found;
    found.reserve(front.size() + back.size());
    found.insert(front.begin(), front.end());
    found.insert(back.begin(), back.end());
    return found;
}

} // namespace ChainScan
