#include "search/ReplaceRun.h"

#include "core/EntryList.h"
#include "search/EntryMatcher.h"
#include "search/FindWalk.h"

ReplaceRun::Outcome ReplaceRun::run(EntryList &book, int startPosition, const EntryMatcher &matcher,
                                    const QString &replacement, bool confirmEach, const Hooks &hooks)
{
    Outcome outcome;
    for (std::optional<FindWalk::Match> m = FindWalk::next(book, startPosition, matcher); m;
         m = FindWalk::next(book, m->position + 1, matcher)) {
        book.setCurrentPosition(m->position);
        if (hooks.progress)
            hooks.progress(m->position, book.indexSize());
        if (confirmEach && hooks.confirm) {
            const Answer answer = hooks.confirm(m->position);
            if (answer == Answer::Cancel) {
                outcome.cancelled = true;
                break;
            }
            if (answer == Answer::No)
                continue;
            if (answer == Answer::YesToAll)
                confirmEach = false;
        }
        if (matcher.replaceIn(*book.current(), replacement) > 0) {
            ++outcome.changedEntries;
            book.setModified();
            if (hooks.changed)
                hooks.changed(m->position);
        }
    }
    return outcome;
}
