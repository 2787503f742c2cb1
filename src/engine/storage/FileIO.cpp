/*
 * Reads and replaces whole files through POSIX calls. WriteAtomic ties the rest together: it makes
 * the folder, fills a temporary file, moves the old file aside if asked, renames the new one into
 * place and flushes the folder. Steps that change the disk ask Simulated before acting, and that
 * setting is shared by the whole process. Errors travel as text through an optional pointer, with
 * the kind of fault kept per thread.
 */
#include "engine/storage/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {

int& SimulatedError() {
    static int error = 0;
    return error;
}

// A successful call does not reset this, so it means something only right after a failure.
thread_local FileIO::WriteFault lastFault = FileIO::WriteFault::None;

FileIO::WriteFault FaultOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileIO::WriteFault::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS: return FileIO::WriteFault::NoPermission;
        default: return FileIO::WriteFault::Other;
    }
}

// Reads errno for both the fault and the text, so callers run it before unlink or any other call
// that could overwrite errno.
std::string ErrnoText(const char* what, const fs::path& path) {
    lastFault = FaultOf(errno);
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// True (with errno set) when writes are to fail as on a full or read-only disk.
bool Simulated() {
    if (SimulatedError() == 0) return false;
    errno = SimulatedError();
    return true;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership and leaves -1 behind, so the destructor does not close the descriptor a
    // second time.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // write may take only part of the data: with 10 bytes left and 4 taken, the loop goes
        // round for the other 6.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A bare file name has an empty parent path, which cannot be opened as a folder, so it becomes
// ".".
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// lstat looks at the name itself, so a link whose target is gone still counts as present.
bool Present(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A new file of its own beside the target: a fresh name, created exclusively,
// so nothing planted under a guessable name (a link above all) is written through.
int CreateTemp(const fs::path& path, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".tmp.%d.%u.%08x", static_cast<int>(::getpid()), counter++,
                      static_cast<unsigned>(std::random_device{}()));
        temp = path.string() + suffix;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken earns another try; any other error goes back at once, with
        // errno intact for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

FileIO::ReadResult FileIO::Read(const fs::path& path, size_t maxSize) {
    ReadResult result;
    // Non-blocking, so a pipe planted at the path cannot hold the game; a link is refused.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        // ENOENT alone is Missing, so a caller can tell a file that is not there from one that
        // cannot be read.
        result.status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = error == ELOOP ? "a link, not a file: " + path.string() : ErrnoText("cannot open", path);
        return result;
    }
    struct stat st {};
    // Asked of the open descriptor rather than the path, so the file checked is the file read. The
    // early returns from here on leave status at its default, Failed.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = "not a regular file: " + path.string();
        return result;
    }
    if (static_cast<uint64_t>(st.st_size) > maxSize) {
        result.error = "file too large: " + path.string();
        return result;
    }
    // The size is fixed here: bytes appended later are not read, and a file that shrinks gives its
    // shorter content as Ok.
    result.bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < result.bytes.size()) {
        ssize_t n = ::read(fd.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = ErrnoText("cannot read", path);
            return result;
        }
        if (n == 0) break;  // shrank while reading
        got += static_cast<size_t>(n);
    }
    result.bytes.resize(got);
    result.status = ReadStatus::Ok;
    return result;
}

// A rename is recorded in the folder, so the folder itself has to be flushed for the new name to
// outlast a crash.
bool FileIO::SyncFolder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// Climbs to the nearest folder that exists and creates the others on the way back: for /a/b/c with
// only /a there, it makes b and then c.
bool FileIO::MakeFolders(const fs::path& folder, std::string* error) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        // stat succeeded and left no error of its own, so one is set for ErrnoText.
        errno = ENOTDIR;
        SetError(error, ErrnoText("cannot make the folder", folder));
        return false;
    }
    const fs::path parent = folder.parent_path();
    // The recursion ends at an empty parent for relative paths and at the root, which is its own
    // parent.
    if (!parent.empty() && parent != folder && !MakeFolders(parent, error)) return false;
    // EEXIST is accepted because another process may make the folder after the stat above.
    if (Simulated() || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)) {
        SetError(error, ErrnoText("cannot make the folder", folder));
        return false;
    }
    ::chmod(folder.c_str(), 0700);  // mkdir's mode is narrowed by the umask, never widened
    return true;
}

bool FileIO::WriteAtomic(const fs::path& path, const std::vector<uint8_t>& bytes, bool sync, std::string* error,
                         const std::string& keepOldAs) {
    if (!MakeFolders(FolderOf(path), error)) return false;
    fs::path temp;
    Fd fd(Simulated() ? -1 : CreateTemp(path, temp));
    if (fd.get() < 0) {
        SetError(error, ErrnoText("cannot create a temporary file beside", path));
        return false;
    }
    // The content is flushed before the rename; the other way round, a crash could leave the
    // target's name on data that never reached the disk.
    if (!WriteAll(fd.get(), bytes.data(), bytes.size()) || (sync && ::fsync(fd.get()) != 0)) {
        SetError(error, ErrnoText("cannot write", temp));
        ::unlink(temp.c_str());
        return false;
    }
    // Closed by hand because close can still report a write error, which the destructor would
    // ignore.
    if (::close(fd.release()) != 0) {
        SetError(error, ErrnoText("cannot close", temp));
        ::unlink(temp.c_str());
        return false;
    }
    std::optional<fs::path> aside;
    if (!keepOldAs.empty() && Present(path)) {
        aside = MoveAside(path, keepOldAs, error);
        if (!aside) {
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, ErrnoText("cannot replace", path));
        ::unlink(temp.c_str());
        // The old file has already left its name, so this tries to put it back.
        if (aside) ::rename(aside->c_str(), path.c_str());
        return false;
    }
    // The new file is already in place by now: false from here means its rename may not survive a
    // crash, not that the old content is still there.
    if (sync && !SyncFolder(FolderOf(path))) {
        SetError(error, ErrnoText("cannot flush the folder of", path));
        return false;
    }
    return true;
}

std::optional<fs::path> FileIO::MoveAside(const fs::path& path, const std::string& suffix, std::string* error) {
    for (int i = 1; i < 1000; ++i) {
        // For "save" and ".old" this tries "save.old", then "save.old.2", and so on up to
        // "save.old.999".
        fs::path target = path.string() + suffix + (i == 1 ? std::string() : "." + std::to_string(i));
        if (Present(target)) continue;
        if (Simulated() || ::rename(path.c_str(), target.c_str()) != 0) {
            SetError(error, ErrnoText("cannot move aside", path));
            return std::nullopt;
        }
        SyncFolder(FolderOf(path));
        return target;
    }
    SetError(error, "no free name to move aside " + path.string());
    return std::nullopt;
}

bool FileIO::Remove(const fs::path& path, std::string* error) {
    // A file that is already gone counts as removed.
    if (Simulated() || (::unlink(path.c_str()) != 0 && errno != ENOENT)) {
        SetError(error, ErrnoText("cannot delete", path));
        return false;
    }
    return true;
}

FileIO::WriteFault FileIO::LastWriteFault() { return lastFault; }

void FileIO::SimulateWriteFailure(int error) { SimulatedError() = error; }

}  // namespace eng
