#pragma once
// An exclusive lock on a folder, held while the object lives: an advisory
// flock on the file ".lock" in it, which the system lets go when the process
// ends however it ends. A second holder, in this process or another, is
// refused at once rather than made to wait.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class FolderLock {
public:
    enum class Result { Locked, Busy, Failed };

    // Creates the folder (0700) and the lock file when missing. On Busy or
    // Failed no lock is held; error says why.
    static Result Acquire(const std::filesystem::path& folder, std::unique_ptr<FolderLock>& lock,
                          std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace eng
