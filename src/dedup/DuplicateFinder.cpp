#include "dedup/DuplicateFinder.h"

#include "core/EntryList.h"
#include "dedup/DuplicateKeys.h"

#include <QHash>
#include <map>
#include <numeric>

namespace {

class Groups
{
public:
    explicit Groups(int size) : m_parent(static_cast<size_t>(size)) { std::iota(m_parent.begin(), m_parent.end(), 0); }

    int root(int i)
    {
        while (m_parent[static_cast<size_t>(i)] != i) {
            m_parent[static_cast<size_t>(i)] = m_parent[static_cast<size_t>(m_parent[static_cast<size_t>(i)])];
            i = m_parent[static_cast<size_t>(i)];
        }
        return i;
    }
    void join(int a, int b)
    {
        a = root(a);
        b = root(b);
        if (a != b)
            m_parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }

private:
    std::vector<int> m_parent;
};

// Every key seen once, with its first entry and how many entries hold it; each entry's keys by
// their number here, in entry order.
template <typename Key> struct KeyIndex
{
    struct Seen
    {
        int first;
        int last;
        int count;
    };
    QHash<Key, int> ids;
    std::vector<Seen> seen;
    std::vector<std::pair<int, int>> held; // entry, key number

    explicit KeyIndex(int entries) { ids.reserve(entries); }

    void add(const Key &key, int entry, Groups &groups)
    {
        auto it = ids.find(key);
        int id;
        if (it == ids.end()) {
            id = static_cast<int>(seen.size());
            ids.insert(key, id);
            seen.push_back({entry, entry, 1});
        } else {
            id = *it;
            Seen &s = seen[static_cast<size_t>(id)];
            if (s.last != entry) { // one entry may hold a key twice
                ++s.count;
                s.last = entry;
                groups.join(s.first, entry);
            }
        }
        held.emplace_back(entry, id);
    }

    // Whether the entry holds a key another entry holds too; calls come in entry order.
    bool shares(int entry)
    {
        bool shared = false;
        while (m_next < held.size() && held[m_next].first == entry)
            shared = seen[static_cast<size_t>(held[m_next++].second)].count > 1 || shared;
        return shared;
    }

private:
    size_t m_next = 0;
};

} // namespace

namespace DuplicateFinder {

QString reasonName(Reason reason)
{
    switch (reason) {
    case Reason::Name:
        return QStringLiteral("name");
    case Reason::Email:
        return QStringLiteral("email");
    case Reason::Phone:
        return QStringLiteral("phone");
    }
    return {};
}

std::vector<Group> find(const EntryList &book)
{
    const int count = book.indexSize();
    Groups groups(count);
    KeyIndex<QString> names(count);
    KeyIndex<QString> emails(count);
    KeyIndex<QByteArray> phones(count);
    for (int i = 0; i < count; ++i) {
        const TPhoneBookEntry &entry = *book.at(i + 1);
        if (const QString name = DuplicateKeys::name(entry); !name.isEmpty())
            names.add(name, i, groups);
        for (const QString &key : DuplicateKeys::emails(entry))
            emails.add(key, i, groups);
        for (const QByteArray &key : DuplicateKeys::phones(entry))
            phones.add(key, i, groups);
    }

    std::map<int, Group> byRoot; // roots are each group's first member, so this keeps book order
    for (int i = 0; i < count; ++i) {
        // Every index is walked for every entry so that each stays in step.
        const bool byName = names.shares(i);
        const bool byEmail = emails.shares(i);
        const bool byPhone = phones.shares(i);
        if (byName || byEmail || byPhone)
            byRoot[groups.root(i)].push_back({i + 1, byName ? Reason::Name : byEmail ? Reason::Email : Reason::Phone});
    }
    std::vector<Group> result;
    result.reserve(byRoot.size());
    for (auto &[root, group] : byRoot)
        result.push_back(std::move(group));
    return result;
}

} // namespace DuplicateFinder
