/*
 * Makes the folder, opens its lock file and asks for the flock without waiting; the new object
 * owns the descriptor, and closing it in the destructor lets the lock go.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/FileIO.h"

namespace eng {

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& folder, std::unique_ptr<FolderLock>& lock,
                                       std::string& error) {
    // Released first, because flock treats a second open of the same file as another holder: a
    // caller renewing its own lock would otherwise get Busy.
    lock.reset();
    if (!FileIO::MakeFolders(folder, &error)) return Result::Failed;
    const std::filesystem::path path = folder / ".lock";
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno.
        const int why = errno;
        ::close(fd);
        error = path.string() + ": " + std::strerror(why);
        return why == EWOULDBLOCK ? Result::Busy : Result::Failed;
    }
    lock.reset(new FolderLock(fd));
    return Result::Locked;
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace eng
