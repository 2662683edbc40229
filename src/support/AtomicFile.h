#pragma once

#include <QIODevice>
#include <QString>

// Replaces a file as a whole or not at all. The data goes to a temporary file with a fixed
// name beside the target (".name.tmp"), which is synced and renamed over the target on
// commit(); the folder is synced after the rename. A save that was killed leaves only that
// fixed name behind, and the next save of the same file removes it. Symbolic links are
// followed to the file they name and stay links; anything but a regular file is refused
// before a byte is written. Every failure names its cause from the system.
class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile() override; // an uncommitted file is discarded

    // With a backup path, the target's previous content ends up there, but only once the new
    // file is committed: a failed save leaves the older backup as it was.
    void setBackupPath(const QString &path) { m_backupPath = path; }
    bool backupMade() const { return m_backupMade; }

    // Only for writing; anything but WriteOnly is refused.
    bool open(OpenMode mode) override;
    // Syncs the data, renames it over the target and syncs the folder; false when any of this
    // failed, errorString() saying why.
    bool commit();
    // Drops what was written; the target stays as it was. Closing without commit() does the same.
    void discard();
    void close() override { discard(); }

    bool isSequential() const override { return true; }
    int handle() const { return m_fd; }
    // The file the data ends up in, links followed.
    QString targetPath() const { return m_target; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(const QString &why);
    bool failWithErrno(const QString &what);
    void stageBackup();
    void removeStaged();
    bool syncFolderOf(const QString &path);

    QString m_path;
    QString m_target;
    QString m_temp;
    QString m_backupPath;
    QString m_backupTarget;
    QString m_staged;
    bool m_targetExists = false;
    bool m_backupMade = false;
    bool m_writeFailed = false;
    bool m_tempExists = false;
    int m_fd = -1;
};
