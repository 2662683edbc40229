#pragma once

// The 100,000-entry book of the duplicate benchmarks.
#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"

#include <QStringList>
#include <random>
#include <vector>

namespace DuplicateBook {

constexpr int kBookSize = 100000;

// Names from syllables (with accents), an e-mail address and a phone number each; about one
// entry in fifty repeats an earlier one's name, address or number. Sorted by last name.
inline void fill(EntryList &list)
{
    std::mt19937 rng(97);
    const auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    static const QStringList syllables = {"ma",  "lo",  "ri", "ber", "chan", "du", "mont", "pel", "ti", "er",
                                          "gau", "vin", "ro", "sa",  "é",    "le", "bri",  "son", "ç",  "ky"};
    const auto word = [&](int n) {
        QString out;
        while (n-- > 0)
            out += syllables[pick(0, static_cast<int>(syllables.size()) - 1)];
        out[0] = out[0].toUpper();
        return out;
    };
    std::vector<TPhoneBookEntry> made;
    made.reserve(kBookSize);
    for (int i = 0; i < kBookSize; ++i) {
        if (i > 0 && pick(0, 49) == 0) {
            TPhoneBookEntry copy = made[static_cast<size_t>(pick(0, i - 1))];
            if (pick(0, 1) == 0)
                EntryFields::setText(copy, FieldId::FirstName, word(2));
            made.push_back(copy);
            continue;
        }
        TPhoneBookEntry e = TPhoneBookEntry::blank();
        EntryFields::setText(e, FieldId::LastName, word(pick(2, 4)));
        EntryFields::setText(e, FieldId::FirstName, word(pick(1, 3)));
        EntryFields::setText(e, FieldId::EMail, QStringLiteral("user%1@example.org").arg(i));
        EntryFields::setText(e, FieldId::Phone1, QStringLiteral("(555) %1").arg(1000000 + i));
        made.push_back(e);
    }
    for (const TPhoneBookEntry &e : made)
        list.append(e);
    list.sortBy(SortKeys::LastName);
}

} // namespace DuplicateBook
