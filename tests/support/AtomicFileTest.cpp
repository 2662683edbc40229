/*
 * Exercises AtomicFile, which replaces a file through a hidden temporary, and
 * RegularFile::openForReading, on real files in a fresh temporary folder. save() runs the same
 * open, write and commit steps a program writer uses and turns the outcome into text, where an
 * empty string means success. FailingOps registers itself as the FileOps instance while it lives,
 * so one chosen system call fails with a chosen errno while every write is cut short. It
 * unregisters on destruction, so tests scope it in a block that ends before the next save. Most
 * tests end by listing the folder, hidden entries included, to prove no temporary file stayed
 * behind.
 */
#include "support/AtomicFile.h"

#include "support/FileOps.h"
#include "support/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Returns "<missing>" when the file cannot be opened, so an absent file differs from any expected
// content, even an empty one.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE in a void helper returns only from this helper, not from the test that called it.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Saves `bytes` to `path` the way every writer of the program does; the error text when it fails.
QString save(const QString &path, const QByteArray &bytes, const QString &backup = {})
{
    AtomicFile file(path);
    if (!backup.isEmpty())
        file.setBackupPath(backup);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short count counts as failure here, so the Call::None case passes only if
    // AtomicFile::write itself goes on after each 7-byte partial write.
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    // The empty QString is the only success value, which is why tests compare the result with
    // QString().
    return file.commit() ? QString() : file.errorString();
}

mode_t typeOf(const QString &path)
{
    struct stat st
    {
    };
    // lstat, not stat, so a symbolic link reports S_IFLNK rather than its target's type; a missing
    // path gives 0, which matches no S_IF* type.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Makes one system call fail as a sick disk would; everything else goes to the system.
class FailingOps : public FileOps
{
public:
    // The call that fails; None injects no failure and leaves only the short writes.
    enum class Call
    {
        None,
        Write,
        DataSync,
        SyncFolder,
        RenameOverTarget,
    };
    // renameFilter receives the destination path; when it is empty, every rename fails under
    // RenameOverTarget.
    FailingOps(Call call, int err, std::function<bool(const char *to)> renameFilter = {})
        : m_call(call), m_err(err), m_renameFilter(std::move(renameFilter))
    {
        FileOps::setInstance(this);
    }
    ~FailingOps() override { FileOps::setInstance(nullptr); }

    ssize_t write(int fd, const void *data, size_t size) override
    {
        // Short writes throughout: the writer must go on where each one stopped.
        if (m_call == Call::Write)
            return fail();
        // Writing 4096 bytes this way takes 586 calls: 585 of 7 bytes and one of 1.
        return FileOps::write(fd, data, std::min<size_t>(size, 7));
    }
    int dataSync(int fd) override { return m_call == Call::DataSync ? fail() : FileOps::dataSync(fd); }
    int syncFolder(int fd) override { return m_call == Call::SyncFolder ? fail() : FileOps::syncFolder(fd); }
    int rename(const char *from, const char *to) override
    {
        // The filter lets a test fail only the rename onto one destination and let the other
        // renames through.
        if (m_call == Call::RenameOverTarget && (!m_renameFilter || m_renameFilter(to)))
            return fail();
        return FileOps::rename(from, to);
    }

private:
    // errno is set before returning -1 so the caller's error text is the system text for m_err,
    // e.g. ENOSPC gives "No space left on device".
    int fail()
    {
        errno = m_err;
        return -1;
    }
    Call m_call;
    int m_err;
    std::function<bool(const char *)> m_renameFilter;
};

class AtomicFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        // Hidden is needed because the temporary names start with a dot, such as ".b.kxd.tmp".
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(AtomicFileTest, ReplacesARegularFileKeepingItsPermissions)
{
    put(path("b.kxd"), "old");
    // 0640 is expected back as owner read and write plus group read; the mode must survive the
    // replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(path("b.kxd")).constData(), 0640), 0);
    EXPECT_EQ(save(path("b.kxd"), "new content"), QString());
    EXPECT_EQ(contentOf(path("b.kxd")), QByteArray("new content"));
    EXPECT_EQ(QFile::permissions(path("b.kxd")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(entries(), QStringList{"b.kxd"});
}

TEST_F(AtomicFileTest, ReadOnlyFileIsNotReplaced)
{
    put(path("b.kxd"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path("b.kxd")).constData(), 0444), 0);
    // The refusal names the target path in quotes and leaves the old content and no temporary.
    EXPECT_EQ(save(path("b.kxd"), "new"), QStringLiteral("\"%1\": Permission denied").arg(path("b.kxd")));
    EXPECT_EQ(contentOf(path("b.kxd")), QByteArray("old"));
    EXPECT_EQ(entries(), QStringList{"b.kxd"});
}

TEST_F(AtomicFileTest, SavesThroughSymbolicLinksAndKeepsThem)
{
    QDir(m_dir.path()).mkdir("real");
    put(path("real/b.kxd"), "old");
    // A relative link target resolves against the link's own folder, not the working directory.
    ASSERT_TRUE(QFile::link("real/b.kxd", path("link.kxd")));      // relative
    ASSERT_TRUE(QFile::link(path("link.kxd"), path("chain.kxd"))); // a link to a link
    // Points at a file that does not exist yet; saving through it must create the file at the
    // link's end.
    ASSERT_TRUE(QFile::link("real/new.kxd", path("dangling.kxd")));

    EXPECT_EQ(save(path("chain.kxd"), "through two links"), QString());
    EXPECT_EQ(contentOf(path("real/b.kxd")), QByteArray("through two links"));
    EXPECT_EQ(save(path("dangling.kxd"), "created at the link's end"), QString());
    EXPECT_EQ(contentOf(path("real/new.kxd")), QByteArray("created at the link's end"));

    for (const char *link : {"link.kxd", "chain.kxd", "dangling.kxd"})
        EXPECT_EQ(typeOf(path(link)), mode_t(S_IFLNK)) << link;
    // Only the two saved files are in "real": no temporary was left beside either target.
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), (QStringList{"b.kxd", "new.kxd"}));
}

TEST_F(AtomicFileTest, RefusesWhatIsNotARegularFileAndTouchesNothing)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    QDir(m_dir.path()).mkdir("folder");
    ASSERT_TRUE(QFile::link(path("pipe"), path("to-pipe")));
    ASSERT_TRUE(QFile::link("folder", path("to-folder")));
    // A device like /dev/null, made here so that a failure cannot harm the machine's own.
    const bool haveDevice = ::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    // name is the path saved to; reached is what its links end at, and the error text names
    // reached, not the link.
    struct Case
    {
        const char *name;
        const char *reached;
        const char *kind;
        mode_t type;
    };
    const Case cases[] = {
        {"pipe", "pipe", "a named pipe", S_IFIFO},    {"folder", "folder", "a folder", S_IFDIR},
        {"to-pipe", "pipe", "a named pipe", S_IFIFO}, {"to-folder", "folder", "a folder", S_IFDIR},
        {"null", "null", "a device", S_IFCHR},
    };
    const QStringList before = entries();
    for (const Case &c : cases) {
        // mknod of a character device usually needs privileges, so without one the device case is
        // skipped.
        if (!haveDevice && c.type == S_IFCHR)
            continue;
        EXPECT_EQ(save(path(c.name), "data"),
                  QStringLiteral("\"%1\" is %2, not a regular file").arg(path(c.reached), c.kind))
            << c.name;
        // The refused path keeps its type: nothing was replaced with a regular file.
        EXPECT_EQ(typeOf(path(c.reached)), c.type) << c.name;
    }
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(QDir(path("folder")).isEmpty());

    // Nor does a backup go where a regular file cannot.
    put(path("b.kxd"), "old");
    // A backup path that is a folder is refused before the target is touched, so it still reads
    // "old".
    EXPECT_EQ(save(path("b.kxd"), "new", path("folder")),
              QStringLiteral("\"%1\" is a folder, not a regular file").arg(path("folder")));
    EXPECT_EQ(contentOf(path("b.kxd")), QByteArray("old"));
}

TEST_F(AtomicFileTest, NextSaveRemovesWhatAKilledSaveLeft)
{
    put(path("b.kxd"), "old");
    put(path("b.bak"), "older");
    put(path(".b.kxd.tmp"), QByteArray(4096, 'x')); // the half-written book of a killed save
    put(path(".b.bak.tmp"), "staged backup of a killed save");
    // The leftover temporaries are removed, the backup takes the target's previous content "old",
    // and "older" is gone.
    EXPECT_EQ(save(path("b.kxd"), "new", path("b.bak")), QString());
    EXPECT_EQ(contentOf(path("b.kxd")), QByteArray("new"));
    EXPECT_EQ(contentOf(path("b.bak")), QByteArray("old"));
    EXPECT_EQ(entries(), (QStringList{"b.bak", "b.kxd"}));
}

TEST_F(AtomicFileTest, BackupIsCommittedOnlyAfterTheNewFile)
{
    put(path("b.kxd"), "v1");
    put(path("b.bak"), "v0");
    {
        // The new file cannot be put in place: the previous backup must still be the good copy.
        const QByteArray target = QFile::encodeName(path("b.kxd"));
        // The filter compares the destination with the target's encoded path, so only the rename
        // onto b.kxd fails.
        FailingOps ops(FailingOps::Call::RenameOverTarget, EACCES, [&](const char *to) { return target == to; });
        // Unlike the read-only case, this message carries no quoted path.
        EXPECT_EQ(save(path("b.kxd"), "v2", path("b.bak")), QStringLiteral("Permission denied"));
    }
    // Neither file changed, so the failed save left v1 in place and v0 as the backup.
    EXPECT_EQ(contentOf(path("b.kxd")), QByteArray("v1"));
    EXPECT_EQ(contentOf(path("b.bak")), QByteArray("v0"));
    EXPECT_EQ(entries(), (QStringList{"b.bak", "b.kxd"}));

    // With the real system back, the same save succeeds and the backup moves one step, to v1.
    EXPECT_EQ(save(path("b.kxd"), "v2", path("b.bak")), QString());
    EXPECT_EQ(contentOf(path("b.kxd")), QByteArray("v2"));
    EXPECT_EQ(contentOf(path("b.bak")), QByteArray("v1"));
}

TEST_F(AtomicFileTest, EveryFailureNamesItsCauseAndKeepsThePreviousFile)
{
    using Call = FailingOps::Call;
    const struct
    {
        Call call;
        int err;
        QString message;
        QByteArray after; // the target's content afterwards
    } cases[] = {
        {Call::Write, ENOSPC, "No space left on device", "v1"},
        {Call::Write, EFBIG, "File too large", "v1"},
        {Call::DataSync, EIO, "Syncing the file: Input/output error", "v1"},
        {Call::RenameOverTarget, EXDEV, "Invalid cross-device link", "v1"},
        // The rename happened, but nothing says it will survive a crash: still a failed save.
        {Call::SyncFolder, EIO, "Syncing the folder: Input/output error", "v2"},
        {Call::None, 0, QString(), "v2"}, // short writes alone are no failure
    };
    for (const auto &c : cases) {
        // Every case starts from the same v1 content.
        put(path("b.kxd"), "v1");
        {
            FailingOps ops(c.call, c.err);
            EXPECT_EQ(save(path("b.kxd"), "v2"), c.message) << c.err;
        }
        EXPECT_EQ(contentOf(path("b.kxd")), c.after) << c.err;
        // No case, failed or not, leaves a temporary file in the folder.
        EXPECT_EQ(entries(), QStringList{"b.kxd"}) << c.err;
    }
}

TEST_F(AtomicFileTest, FileSizeLimitIsAnErrorOnceTheSignalIsIgnored)
{
    const QString target = path("big.kxd");
    // Runs in the death-test child: it caps the file size at 1000 bytes and saves 5000. _Exit
    // returns 0 only when save reported an error, and the bracketed text on stderr is what the
    // regex matches.
    const auto saveOverTheLimit = [&] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const QString error = save(target, QByteArray(5000, 'x'));
        std::fprintf(stderr, "[%s]", qPrintable(error));
        std::_Exit(error.isEmpty() ? 1 : 0);
    };
    // By default the system ends the whole program, unsaved edits and all.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            saveOverTheLimit();
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    // With SIGXFSZ ignored, the oversized write fails with EFBIG and save must report it as "File
    // too large".
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            saveOverTheLimit();
        },
        ::testing::ExitedWithCode(0), "\\[File too large\\]");
}

TEST_F(AtomicFileTest, FullDiskIsReportedAndThePreviousFileKept)
{
    // Mounting needs privileges; without them the test is skipped, not failed.
    const QByteArray mountPoint = QFile::encodeName(path("small"));
    QDir(m_dir.path()).mkdir("small");
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small file system needs the right to mount one";
    // The destructor unmounts on every exit after a successful mount, failed assertions included.
    const struct Unmount
    {
        QByteArray at;
        ~Unmount() { ::umount(at.constData()); }
    } unmount{mountPoint};
    const QString book = path("small/b.kxd");
    put(book, "previous");
    // 256 KiB cannot fit in a 64 KiB file system, so the write runs out of space.
    EXPECT_EQ(save(book, QByteArray(256 * 1024, 'x')), QStringLiteral("No space left on device"));
    EXPECT_EQ(contentOf(book), QByteArray("previous"));
    // The partial temporary was removed, leaving only the previous file.
    EXPECT_EQ(QDir(path("small")).entryList(QDir::Files | QDir::Hidden), QStringList{"b.kxd"});
}

TEST_F(AtomicFileTest, ReadingNeverWaitsOnWhatIsNotAFile)
{
    // A reader that blocked on the pipe would hang here; the alarm ends such a run as a failure.
    ::alarm(30);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    put(path("plain"), "data");
    const struct
    {
        QString path;
        QString error; // empty: readable
    } cases[] = {
        {path("pipe"), QStringLiteral("\"%1\" is a named pipe, not a regular file").arg(path("pipe"))},
        {m_dir.path(), QStringLiteral("\"%1\" is a folder, not a regular file").arg(m_dir.path())},
        {"/dev/null", QStringLiteral("\"/dev/null\" is a device, not a regular file")},
        {path("missing"), QStringLiteral("No such file or directory")},
        {path("plain"), QString()},
    };
    for (const auto &c : cases) {
        QFile file;
        QString error;
        // Returns whether the file opened; on failure the reason goes into error.
        EXPECT_EQ(RegularFile::openForReading(file, c.path, &error), c.error.isEmpty()) << qPrintable(c.path);
        EXPECT_EQ(error, c.error);
        // Only a regular file is left open; every refusal leaves the QFile closed.
        EXPECT_EQ(file.isOpen(), c.error.isEmpty());
        if (file.isOpen()) {
            EXPECT_EQ(file.readAll(), QByteArray("data"));
        }
    }
    ::alarm(0);
}
