#include "engine/storage/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(const char* what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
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
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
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

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

FileIO::ReadResult FileIO::Read(const fs::path& path, size_t maxSize) {
    ReadResult result;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = ErrnoText("cannot open", path);
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = "not a regular file: " + path.string();
        return result;
    }
    if (static_cast<uint64_t>(st.st_size) > maxSize) {
        result.error = "file too large: " + path.string();
        return result;
    }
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

bool FileIO::SyncFolder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

bool FileIO::WriteAtomic(const fs::path& path, const std::vector<uint8_t>& bytes, bool sync, std::string* error) {
    std::error_code ec;
    fs::create_directories(FolderOf(path), ec);
    const fs::path temp = path.string() + ".tmp";
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        SetError(error, ErrnoText("cannot create", temp));
        return false;
    }
    if (!WriteAll(fd.get(), bytes.data(), bytes.size()) || (sync && ::fsync(fd.get()) != 0)) {
        SetError(error, ErrnoText("cannot write", temp));
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd.release()) != 0) {
        SetError(error, ErrnoText("cannot close", temp));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, ErrnoText("cannot replace", path));
        ::unlink(temp.c_str());
        return false;
    }
    if (sync && !SyncFolder(FolderOf(path))) {
        SetError(error, ErrnoText("cannot flush the folder of", path));
        return false;
    }
    return true;
}

std::optional<fs::path> FileIO::MoveAside(const fs::path& path, const std::string& suffix, std::string* error) {
    std::error_code ec;
    for (int i = 1; i < 1000; ++i) {
        fs::path target = path.string() + suffix + (i == 1 ? std::string() : "." + std::to_string(i));
        if (fs::exists(target, ec)) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) {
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
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        SetError(error, ErrnoText("cannot delete", path));
        return false;
    }
    return true;
}

}  // namespace eng
