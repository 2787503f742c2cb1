#pragma once
// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary
// file beside the target, is flushed to disk, renamed over the target, and the
// folder is flushed too, so a crash at any moment leaves the old or the new file.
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

    // Files above maxSize are refused rather than read into memory.
    static ReadResult Read(const std::filesystem::path& path, size_t maxSize = 64u << 20);
    // sync = false skips the two flushes (for benchmarks and scratch files).
    static bool WriteAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, bool sync,
                            std::string* error = nullptr);
    // Renames the file to the first free name "<file><suffix>", "<file><suffix>.2", ...
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          const std::string& suffix, std::string* error = nullptr);
    static bool Remove(const std::filesystem::path& path, std::string* error = nullptr);
    static bool SyncFolder(const std::filesystem::path& folder);
};

}  // namespace eng
