#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary
// file of its own beside the target (created fresh, never through a link), is
// flushed to disk, renamed over the target, and the folder is flushed too, so a
// crash at any moment leaves the old or the new file.
//
// Reads never follow a symbolic link and never wait: a link, a pipe, a device
// or a folder at the path reads as Failed, as does a file above the size limit.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileIO {
public:
    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    // Why a write failed, as far as the player can act on it.
    enum class WriteFault { None, NoSpace, NoPermission, Other };

    // Files above maxSize are refused rather than read into memory.
    static ReadResult Read(const std::filesystem::path& path, size_t maxSize = 64u << 20);
    // sync = false skips the two flushes (for benchmarks and scratch files).
    // keepOldAs: when not empty, a file already at the path is moved aside as
    // "<file><keepOldAs>" (see MoveAside) once the new content is safely written,
    // so a failed write leaves it where it was.
    static bool WriteAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, bool sync,
                            std::string* error = nullptr, const std::string& keepOldAs = {});
    // Renames the file to the first free name "<file><suffix>", "<file><suffix>.2", ...
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          const std::string& suffix, std::string* error = nullptr);
    static bool Remove(const std::filesystem::path& path, std::string* error = nullptr);
    static bool SyncFolder(const std::filesystem::path& folder);
    // Creates the folder and its missing parents, each readable by the owner
    // only (0700) whatever the umask; folders that exist are left as they are.
    static bool MakeFolders(const std::filesystem::path& folder, std::string* error = nullptr);

    // The fault of the last failed write, move or removal on this thread.
    static WriteFault LastWriteFault();
    // While set, every write, move and removal fails with this errno (ENOSPC,
    // EROFS, ...) without touching the disk: a full or read-only disk in tests,
    // which run as a user that permission checks do not stop. 0 clears it.
    static void SimulateWriteFailure(int error);
};

}  // namespace eng
