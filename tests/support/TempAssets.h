#pragma once
// A throw-away asset folder for tests that author their own scenes and templates.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"

namespace testsupport {

class TempAssets {
public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("colakick-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(root_);
        eng::World::Current().assets().SetRoot(root_);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Writes <root>/<kind>/<key>.json.
    void Write(const std::string& kind, const std::string& key, const std::string& text) const {
        auto file = root_ / kind / (key + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path root_;
};

}  // namespace testsupport
