#pragma once

#include <QString>
#include <functional>

class EntryList;
class EntryMatcher;

// One Replace command over the open book: each matching entry from the start position on
// becomes current in turn and, unless the question says otherwise, gets the first occurrence
// of the text replaced in every chosen field. Entries stay where they are in the index.
class ReplaceRun
{
public:
    enum class Answer
    {
        Yes,
        YesToAll,
        No,
        Cancel
    };

    struct Hooks
    {
        // Asked for each match while confirmation is on; the match is already current.
        std::function<Answer(int position)> confirm = {};
        // Just before the replacement is written into the entry at `position` (to record it).
        std::function<void(int position)> changing = {};
        // After an entry was changed, so that what depends on its fields can follow.
        std::function<void(int position)> changed = {};
        // Position reached and the size of the index.
        std::function<void(int position, int total)> progress = {};
    };

    struct Outcome
    {
        int changedEntries = 0;
        bool cancelled = false;
    };

    static Outcome run(EntryList &book, int startPosition, const EntryMatcher &matcher, const QString &replacement,
                       bool confirmEach, const Hooks &hooks);
};
