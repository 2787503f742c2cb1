#pragma once
// The game's own asset folder with some files taken out, for tests of content
// that is missing: a throw-away folder of links to every other file becomes
// the world's asset root while the object lives.
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "support/TempAssets.h"

namespace testsupport {

class AssetsWithout {
public:
    // Paths relative to the asset folder, e.g. "templates/UI/Chess.json".
    explicit AssetsWithout(const std::set<std::string>& missing)
        : original_(eng::World::Current().assets().root()) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(original_)) {
            if (!entry.is_regular_file()) continue;
            const fs::path rel = fs::relative(entry.path(), original_);
            if (missing.count(rel.generic_string())) continue;
            fs::create_directories((temp_.root() / rel).parent_path());
            fs::create_symlink(fs::absolute(entry.path()), temp_.root() / rel);
        }
    }
    ~AssetsWithout() { eng::World::Current().assets().SetRoot(original_); }

private:
    std::filesystem::path original_;
    TempAssets temp_;
};

}  // namespace testsupport
