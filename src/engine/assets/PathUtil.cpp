/*
 * Rewrites path text and creates missing folders; the text functions work on the string alone and
 * do not touch the disk.
 */
#include "engine/assets/PathUtil.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

std::string PathUtil::NormalizeSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string PathUtil::ReplaceFirst(std::string text, const std::string& from,
                                   const std::string& to) {
    // An empty search text would match at position 0 and insert `to` at the front.
    if (from.empty()) return text;
    if (size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string PathUtil::StripRoot(const std::string& path, const std::string& root) {
    // Only path is normalised, so root must already use "/": "C:\proj\a.json" with root "C:/proj"
    // gives "a.json".
    return ReplaceFirst(NormalizeSlashes(path), root + "/", "");
}

bool PathUtil::EnsureDirectory(const std::string& filePath) {
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    // A bare file name has no folder part, so there is nothing to create.
    if (folder.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("PathUtil: the folder " + folder.string() + " cannot be made: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace eng
