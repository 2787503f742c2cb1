// Feeds arbitrary JSON to the scene and template loader, as a scene and the
// templates it may include (and that may include each other, or themselves).
// Checks that nothing crashes or hangs and that every tree that loads keeps
// within the nesting limit.
//
// Input: parts separated by a NUL byte; part 0 is the scene "Fuzz", parts 1 to 7
// are the templates "T1" to "T7".
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectLoader.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr int kTemplates = 7;

struct Loader {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("colakick-fuzz-templates-" + std::to_string(::getpid()));
    eng::World world;

    Loader() {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        world.assets().SetRoot(dir);
        eng::Log::SetEcho(false);
    }
    ~Loader() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void Check(bool ok) {
    if (!ok) std::abort();
}

int Height(const eng::Transform& t) {
    int h = 0;
    for (const eng::Transform* child : t.children()) h = std::max(h, Height(*child) + 1);
    return h;
}

std::string TemplateKey(int i) { return "T" + std::to_string(i); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Loader loader;
    eng::World& world = loader.world;
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != 0) parts.back() += static_cast<char>(data[i]);
        else if (parts.size() <= kTemplates) parts.emplace_back();
    }
    std::ofstream(loader.dir / "scenes" / "Fuzz.json", std::ios::trunc) << parts[0];
    for (int i = 1; i <= kTemplates; ++i) {
        const auto file = loader.dir / "templates" / (TemplateKey(i) + ".json");
        if (i < static_cast<int>(parts.size())) std::ofstream(file, std::ios::trunc) << parts[i];
        else std::filesystem::remove(file);
        world.assets().Release(TemplateKey(i));
    }
    world.Tick(0.02f);  // frees what the last input left
    eng::Log::Clear();

    if (world.scenes().LoadScene("Fuzz")) {
        for (eng::GameObject* root : world.activeScene().roots())
            Check(Height(root->transform()) <= eng::ObjectLoader::kMaxDepth);
        world.Tick(0.02f);
    }
    for (int i = 1; i < static_cast<int>(parts.size()); ++i)
        if (eng::GameObject* tpl = world.assets().LoadTemplate(TemplateKey(i)))
            Check(Height(tpl->transform()) <= eng::ObjectLoader::kMaxDepth);
    eng::Log::Clear();  // the log would grow with every input
    return 0;
}
