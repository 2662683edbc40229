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

// Each key's first entry and how many entries hold it.
template <typename Key> struct KeyIndex
{
    struct Seen
    {
        int first;
        int count;
    };
    QHash<Key, Seen> seen;

    void add(const Key &key, int entry, Groups &groups)
    {
        auto it = seen.find(key);
        if (it == seen.end()) {
            seen.insert(key, {entry, 1});
            return;
        }
        if (it->first != entry) // an entry may hold one address twice
            ++it->count;
        groups.join(it->first, entry);
    }
    bool shared(const Key &key) const { return seen.value(key).count > 1; }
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
    KeyIndex<QString> names;
    KeyIndex<QString> emails;
    KeyIndex<QByteArray> phones;
    std::vector<QString> nameOf(static_cast<size_t>(count));
    std::vector<QStringList> emailsOf(static_cast<size_t>(count));
    std::vector<QList<QByteArray>> phonesOf(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TPhoneBookEntry &entry = *book.at(i + 1);
        const size_t at = static_cast<size_t>(i);
        nameOf[at] = DuplicateKeys::name(entry);
        if (!nameOf[at].isEmpty())
            names.add(nameOf[at], i, groups);
        emailsOf[at] = DuplicateKeys::emails(entry);
        for (const QString &key : emailsOf[at])
            emails.add(key, i, groups);
        phonesOf[at] = DuplicateKeys::phones(entry);
        for (const QByteArray &key : phonesOf[at])
            phones.add(key, i, groups);
    }

    std::map<int, Group> byRoot; // roots are each group's first member, so this keeps book order
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i);
        const auto sharedAny = [](const auto &keys, const auto &index) {
            return std::any_of(keys.cbegin(), keys.cend(), [&](const auto &key) { return index.shared(key); });
        };
        Reason reason;
        if (!nameOf[at].isEmpty() && names.shared(nameOf[at]))
            reason = Reason::Name;
        else if (sharedAny(emailsOf[at], emails))
            reason = Reason::Email;
        else if (sharedAny(phonesOf[at], phones))
            reason = Reason::Phone;
        else
            continue; // alone
        byRoot[groups.root(i)].push_back({i + 1, reason});
    }
    std::vector<Group> result;
    result.reserve(byRoot.size());
    for (auto &[root, group] : byRoot)
        result.push_back(std::move(group));
    return result;
}

} // namespace DuplicateFinder
