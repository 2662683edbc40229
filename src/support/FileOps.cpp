/*
 * Each default method forwards to the matching system call. instance returns the object a test
 * installed, or otherwise a function-local static of the base class.
 */
#include "support/FileOps.h"

#include <cstdio>
#include <unistd.h>

namespace {

FileOps *g_override = nullptr;

} // namespace

ssize_t FileOps::write(int fd, const void *data, size_t size)
{
    return ::write(fd, data, size);
}

int FileOps::dataSync(int fd)
{
    return ::fdatasync(fd);
}

int FileOps::syncFolder(int fd)
{
    return ::fsync(fd);
}

int FileOps::rename(const char *from, const char *to)
{
    return std::rename(from, to);
}

int FileOps::link(const char *from, const char *to)
{
    return ::link(from, to);
}

FileOps &FileOps::instance()
{
    static FileOps system;
    // The override is not owned: the installer must keep it alive until it sets nullptr again.
    return g_override ? *g_override : system;
}

void FileOps::setInstance(FileOps *ops)
{
    g_override = ops;
}
