#pragma once

#include "core/EntryList.h"
#include "history/BookHistory.h"
#include "prefs/TBookPreferences.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QDateTime>
#include <QString>
#include <functional>

class ActivityLog;
class PasswordCheck;
struct ProgramSettings;
class UserPrompts;

// The open phone book and the file commands that create, open, save, merge and close it,
// without any window: the main window and the command-line tool both drive this. Dialogs
// (file choosers, the save question) stay with the caller; messages and the password go
// through the prompt interfaces.
class BookSession
{
public:
    struct Services
    {
        UserPrompts &prompts;
        PasswordCheck &passwordCheck;
        const ActivityLog &generalLog;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        std::function<void(int percent)> progress = {};
        // Told true before the ordered index is built and false after (the window shows it).
        std::function<void(bool busy)> sorting = {};
    };

    BookSession(ProgramSettings &settings, Services services);

    EntryList &book() { return m_book; }
    const EntryList &book() const { return m_book; }
    Protection &protection() { return m_protection; }
    const Protection &protection() const { return m_protection; }
    TBookPreferences &bookPreferences() { return m_bookPreferences; }
    // Undo and redo of the open book; New, Open and Close empty it.
    BookHistory &history() { return m_history; }
    bool hasOpenBook() const { return !m_book.isEmpty(); }
    // Where loads and saves report their progress (the file gauge), 0 to 100.
    void setProgress(std::function<void(int percent)> progress) { m_services.progress = std::move(progress); }
    void setSortingNotice(std::function<void(bool busy)> sorting) { m_services.sorting = std::move(sorting); }
    const std::function<void(bool busy)> &sortingNotice() const { return m_services.sorting; }

    // A fresh untitled book with one entry made from the default entry, not modified.
    void newBook();

    enum class OpenResult
    {
        Opened,
        Replaced,
        Empty
    };
    // Opens any supported version: Opened with the book sorted and its first entry current;
    // Replaced when the file was refused and a new untitled book stands in its place; Empty
    // when nothing was loaded (a header-only file, a refused password): the book is closed.
    OpenResult open(const QString &path);

    // Saves to `path` (the current file name from then on); the book stays marked modified when
    // the save fails, and the failure's message is returned for the caller to show.
    BookFile::SaveResult saveTo(const QString &path);
    // Save As: logs the old and new names, then saves.
    BookFile::SaveResult saveAs(const QString &path);

    enum class ConvertResult
    {
        Converted,
        Unreadable,      // the reader told why; nothing was written
        PasswordRefused, // nothing was written
        SaveFailed,      // told the user; the previous file is untouched
    };
    // Open and Save As in one pass without holding the book: each entry is written as soon as
    // it is read, in file order. The open book is left alone. A source that cannot be read
    // whole writes nothing, so that a shorter copy never passes for the book.
    ConvertResult convert(const QString &source, const QString &destination);

    bool isUntitled() const { return m_book.fileName() == EntryList::UntitledName; }
    // The file could not be read to its end, so the book holds fewer entries than the file.
    bool isIncomplete() const { return m_incomplete; }
    // Whether Save must ask for a name first: saving an incomplete book over its own file would
    // throw away the entries that could not be read.
    bool saveNeedsName() const { return isUntitled() || m_incomplete; }

    void close();

    // The sort command: the order becomes the current one and the last used one.
    void sortBy(int sortType);

    // Writes the entries of two books, the first's then the second's, into `destination` with
    // the second book's protection, then opens the result.
    OpenResult merge(const QString &first, const QString &second, const QString &destination);

    // The per-book preference file's path for the current book, empty when it has no name.
    QString preferencesPath() const;
    // Writes the preferences beside the current book, only when they are that book's: after a
    // refused password or a header-only file they still belong to the book open before.
    void writePreferences();

private:
    struct Load
    {
        bool loaded = false; // read by some reader, perhaps without entries
        bool passwordRefused = false;
    };

    void dropBook();
    void chooseSortType();
    Load loadInto(const QString &path);
    void readPreferencesOf(const QString &bookPath);

    ProgramSettings &m_settings;
    Services m_services;
    EntryList m_book;
    BookHistory m_history{m_book};
    Protection m_protection;
    TBookPreferences m_bookPreferences;
    bool m_incomplete = false;
    QString m_preferencesBook;   // the book the preferences in memory belong to; empty for none
    QString m_unreadPreferences; // a ".kxi" that could be neither read nor moved aside: never written
};
