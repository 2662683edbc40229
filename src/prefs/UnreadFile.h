#pragma once

#include <QString>

// A settings or per-book preference file this program could not read (an earlier layout, a
// damaged record) is moved aside before anything is written in its place, so nothing the user
// owns is replaced unread.
namespace UnreadFile {

struct Outcome
{
    bool moved = false;
    QString keptAs; // the new name when moved
    QString notice; // one sentence for the user: where the file is now, or why it stayed
};

// Renames `path` to "<name>.old", or "<name>.old.2", "<name>.old.3" ... when that is taken;
// an earlier kept copy is never replaced.
Outcome moveAside(const QString &path);

} // namespace UnreadFile
