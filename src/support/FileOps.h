#pragma once

#include <sys/types.h>

// The system calls a save depends on, so that tests can make any of them fail as a full disk,
// a failing sync or a refused rename would. Everything else calls the system directly.
class FileOps
{
public:
    virtual ~FileOps() = default;

    virtual ssize_t write(int fd, const void *data, size_t size);
    virtual int dataSync(int fd);
    virtual int syncFolder(int fd);
    virtual int rename(const char *from, const char *to);
    virtual int link(const char *from, const char *to);

    static FileOps &instance();
    // Tests put their own in place; nullptr brings back the system's.
    static void setInstance(FileOps *ops);
};
