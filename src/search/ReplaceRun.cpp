#include "search/ReplaceRun.h"

#include "core/EntryList.h"
#include "search/EntryMatcher.h"
#include "search/FindWalk.h"

ReplaceRun::Outcome ReplaceRun::run(EntryList &book, int startPosition, const EntryMatcher &matcher,
                                    const QString &replacement, bool confirmEach, const Hooks &hooks)
{
    Outcome outcome;
    // The walk only moves forward and changes nothing ahead of it, so the matches found before
    // it starts are the ones it would find one by one.
    for (const FindWalk::Match &m : FindWalk::all(book, startPosition, matcher)) {
        book.setCurrentPosition(m.position);
        if (hooks.progress)
            hooks.progress(m.position, book.indexSize());
        if (confirmEach && hooks.confirm) {
            const Answer answer = hooks.confirm(m.position);
            if (answer == Answer::Cancel) {
                outcome.cancelled = true;
                break;
            }
            if (answer == Answer::No)
                continue;
            if (answer == Answer::YesToAll)
                confirmEach = false;
        }
        if (hooks.changing)
            hooks.changing(m.position);
        if (matcher.replaceIn(*book.current(), replacement) > 0) {
            ++outcome.changedEntries;
            book.setModified();
            if (hooks.changed)
                hooks.changed(m.position);
        }
    }
    return outcome;
}
