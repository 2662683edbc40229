#include "app/BookSession.h"

#include "app/ActivityLog.h"
#include "app/LogMessages.h"
#include "core/StoredPath.h"
#include "core/UserPrompts.h"
#include "prefs/BookPreferencesFile.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookSummary.h"
#include "storage/EntrySink.h"
#include "prefs/UnreadFile.h"
#include "storage/PasswordCheck.h"
#include "storage/ReopenList.h"
#include "support/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Writes each entry straight into the new book: the header first, once the reader has set the
// protection from the source's header.
class WritingSink : public EntrySink
{
public:
    WritingSink(BookRecordWriter &writer, const Protection &protection, qint64 expectedEntries,
                const std::function<void(int percent)> &progress)
        : m_writer(writer), m_protection(protection), m_expected(std::max<qint64>(expectedEntries, 1)),
          m_progress(progress)
    {
    }

    void take(const TPhoneBookEntry &entry) override
    {
        begin();
        m_writer.write(entry);
        const int percent = static_cast<int>(std::min<qint64>(100, ++m_count * 100 / m_expected));
        if (m_progress && percent != m_percent) {
            m_percent = percent;
            m_progress(percent);
        }
    }
    void setModified(const QString &) override {}
    TPhoneBookEntry *slot() override
    {
        begin();
        return m_writer.slot();
    }

    void begin()
    {
        if (!m_begun)
            m_writer.writeHeader(m_protection, DateText::userFormat());
        m_begun = true;
    }

private:
    BookRecordWriter &m_writer;
    const Protection &m_protection;
    qint64 m_expected;
    const std::function<void(int percent)> &m_progress;
    qint64 m_count = 0;
    int m_percent = -1;
    bool m_begun = false;
};

} // namespace

BookSession::BookSession(ProgramSettings &settings, Services services)
    : m_settings(settings), m_services(std::move(services)),
      m_bookPreferences(TBookPreferences::defaults(m_services.now()))
{
}

void BookSession::dropBook()
{
    m_book.clear();
    m_book.clearModified();
    m_incomplete = false;
    m_history.clear();
}

void BookSession::chooseSortType()
{
    m_book.sortBy(::chooseSortType(m_settings.record));
}

void BookSession::newBook()
{
    m_protection.clear();
    dropBook();
    chooseSortType();
    m_book.setFileName(EntryList::UntitledName);
    m_bookPreferences = TBookPreferences::defaults(m_services.now());
    m_preferencesBook.clear();
    m_book.add(m_bookPreferences.DefaultEntry);
    m_book.clearModified();
    m_history.clear();
}

namespace {

// Remembers whether the person gave up at the password, which an empty book alone cannot tell
// from a protected book saved without entries.
class RecordingPasswordCheck : public PasswordCheck
{
public:
    explicit RecordingPasswordCheck(PasswordCheck &inner) : m_inner(inner) {}
    bool confirm(const QString &expectedPassword) override
    {
        refused = !m_inner.confirm(expectedPassword);
        return !refused;
    }
    bool refused = false;

private:
    PasswordCheck &m_inner;
};

} // namespace

BookSession::Load BookSession::loadInto(const QString &path)
{
    m_services.generalLog.add(LogMessages::openedBook(path));
    if (!recordOpenedFile(m_settings.record.QuickOpen, path))
        m_services.prompts.inform(StoredPath::tooLongMessage(path, ReopenList::SlotBytes));
    RecordingPasswordCheck check(m_services.passwordCheck);
    const BookFile::OpenOutcome outcome = openBookFile(path, m_book, m_protection, check, m_services.prompts,
                                                       DateText::userFormat(), m_services.progress);
    m_incomplete = outcome == BookFile::OpenOutcome::Incomplete;
    return {outcome == BookFile::OpenOutcome::Loaded || m_incomplete, check.refused};
}

void BookSession::readPreferencesOf(const QString &bookPath)
{
    const QString prefsPath = BookPreferencesFile::pathForBook(bookPath);
    if (!QFileInfo::exists(prefsPath))
        return; // the preferences in memory stay as they are
    m_bookPreferences = TBookPreferences::defaults(m_services.now());
    const PrefsResult read = BookPreferencesFile::readFile(prefsPath, m_bookPreferences);
    if (read.ok() || read.code == PrefsResult::Code::NotFound)
        return;
    QString message = read.message;
    // What could not be read is kept under another name before the next write takes its place.
    if (read.code == PrefsResult::Code::UnknownLayout || read.code == PrefsResult::Code::ReadError) {
        const UnreadFile::Outcome kept = UnreadFile::moveAside(prefsPath);
        if (!kept.moved)
            m_unreadPreferences = prefsPath;
        message += QLatin1Char(' ') + kept.notice;
    }
    m_services.prompts.inform(message);
}

BookSession::OpenResult BookSession::open(const QString &path)
{
    m_book.setFileName(path);
    m_preferencesBook.clear();
    dropBook();
    chooseSortType();
    if (!loadInto(path).loaded) {
        m_book.clearModified();
        newBook();
        return OpenResult::Replaced;
    }
    // A header without entries, or a refused password. The caller closes the book (asking
    // first when a conversion left it modified).
    if (m_book.isEmpty())
        return OpenResult::Empty;

    readPreferencesOf(path);
    m_preferencesBook = path;
    sortBy(m_book.sortType());
    m_history.clear();
    return OpenResult::Opened;
}

BookFile::SaveResult BookSession::saveTo(const QString &path)
{
    m_services.generalLog.add(LogMessages::savedBook(path));
    m_history.endEdit();
    m_book.setFileName(path);
    const BookFile::SaveResult result = saveBookFile(path, m_book, m_protection, DateText::userFormat(),
                                                     m_settings.record.CreateBackup != 0, m_services.progress);
    // A failed save leaves the book's preference file as it was, like the book itself.
    if (!result.ok) {
        m_services.prompts.inform(result.message);
        return result;
    }
    m_book.clearModified();
    m_history.markClean();
    m_incomplete = false;
    // The preferences travel with the book to its new name.
    m_preferencesBook = path;
    writePreferences();
    return result;
}

BookFile::SaveResult BookSession::saveAs(const QString &path)
{
    m_services.generalLog.add(LogMessages::savedBookAs(m_book.fileName(), path));
    return saveTo(path);
}

BookSession::ConvertResult BookSession::convert(const QString &source, const QString &destination)
{
    m_services.generalLog.add(LogMessages::openedBook(source));
    recordOpenedFile(m_settings.record.QuickOpen, source);

    QFile in;
    RegularFile::openForReading(in, source);
    const qint64 expected = BookSummary::of(in).entryCount;
    Protection protection;
    bool readStarted = false;
    BookFile::EntriesRead read;
    const BookFile::BookWriting write = [&](QIODevice &out, const std::function<void(int percent)> &progress) {
        readStarted = true;
        BookRecordWriter writer(out);
        WritingSink sink(writer, protection, expected, progress);
        BookLoadOptions options;
        options.userFormat = DateText::userFormat();
        options.availableMemory = {}; // nothing is kept
        read = BookFile::readEntries(in, sink, protection, m_services.passwordCheck, m_services.prompts, options);
        if (read.outcome != BookFile::OpenOutcome::Loaded || read.read.status != BookReadResult::Status::Loaded)
            return BookWriteResult{false, {}};
        sink.begin();
        return writer.finish();
    };
    const BookFile::SaveResult saved =
        BookFile::save(destination, write, m_settings.record.CreateBackup != 0, m_services.progress);

    // The target was refused before anything was read.
    if (!readStarted) {
        m_services.prompts.inform(saved.message);
        return ConvertResult::SaveFailed;
    }
    if (read.outcome == BookFile::OpenOutcome::Incomplete) {
        m_services.prompts.inform(QStringLiteral("Nothing was written: the book could not be read to its end."));
        return ConvertResult::Unreadable;
    }
    if (read.outcome != BookFile::OpenOutcome::Loaded)
        return ConvertResult::Unreadable;
    if (read.read.status == BookReadResult::Status::PasswordRefused)
        return ConvertResult::PasswordRefused;
    m_services.generalLog.add(LogMessages::savedBookAs(source, destination));
    m_services.generalLog.add(LogMessages::savedBook(destination));
    if (!saved.ok) {
        m_services.prompts.inform(saved.message);
        return ConvertResult::SaveFailed;
    }
    // The copy gets the preferences the source would have been opened with.
    if (read.read.entryCount > 0)
        readPreferencesOf(source);
    BookPreferencesFile::writeFile(BookPreferencesFile::pathForBook(destination), m_bookPreferences,
                                   m_services.now()); // failures are not reported
    return ConvertResult::Converted;
}

QString BookSession::preferencesPath() const
{
    const QString name = m_book.fileName();
    if (name.isEmpty() || name == EntryList::UntitledName)
        return {};
    return BookPreferencesFile::pathForBook(name);
}

void BookSession::writePreferences()
{
    const QString path = preferencesPath();
    if (!path.isEmpty() && m_preferencesBook == m_book.fileName() && path != m_unreadPreferences)
        BookPreferencesFile::writeFile(path, m_bookPreferences, m_services.now()); // failures are not reported
}

void BookSession::close()
{
    dropBook();
}

void BookSession::sortBy(int sortType)
{
    if (m_services.sorting)
        m_services.sorting(true);
    m_book.sortBy(sortType);
    if (m_services.sorting)
        m_services.sorting(false);
    m_settings.record.LastSortType = static_cast<std::uint8_t>(m_book.sortType());
}

BookSession::OpenResult BookSession::merge(const QString &first, const QString &second, const QString &destination)
{
    dropBook();
    chooseSortType();
    // The merged book takes its preferences from its sources, read as opening them reads them,
    // never from the book open before.
    m_bookPreferences = TBookPreferences::defaults(m_services.now());
    m_preferencesBook.clear();

    // A source that cannot be read, or whose password is refused, adds no entries.
    const Load firstLoad = loadInto(first);
    if (firstLoad.loaded && !m_book.isEmpty())
        readPreferencesOf(first);
    const Protection firstProtection = m_protection;
    EntryList::Chain firstEntries = firstLoad.loaded ? m_book.takeChain() : EntryList::Chain{};
    dropBook();

    const Load secondLoad = loadInto(second);
    if (!secondLoad.loaded) {
        dropBook();
        m_protection.clear();
    } else if (!m_book.isEmpty()) {
        readPreferencesOf(second);
    }
    // The result is protected as the second book was, unless its password was refused: the
    // merged entries must not end up behind a password nobody here has typed.
    if (secondLoad.passwordRefused)
        m_protection = !firstEntries.empty() ? firstProtection : Protection{};
    m_book.prependChain(std::move(firstEntries));
    m_book.clearModified();

    const BookFile::SaveResult saved = saveTo(destination);
    if (!saved.ok)
        return OpenResult::Empty;
    return open(destination);
}
