#pragma once
// Small text operations on file paths, shared by the asset service.
#include <string>

namespace eng {

class PathUtil {
public:
    // Every "\" replaced by "/".
    static std::string NormalizeSlashes(std::string path);
    // The first occurrence of `from` replaced by `to`; the text unchanged when there is none.
    static std::string ReplaceFirst(std::string text, const std::string& from,
                                    const std::string& to);
    // NormalizeSlashes, then the first occurrence of root + "/" removed.
    static std::string StripRoot(const std::string& path, const std::string& root);
    // Creates the folder of a file when it does not exist; false (logged) when it cannot be made.
    static bool EnsureDirectory(const std::string& filePath);
};

}  // namespace eng
