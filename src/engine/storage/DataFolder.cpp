/*
 * Picks the folder afresh on each call: the override, then three environment variables in turn,
 * then a folder relative to the working directory.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace eng {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

// An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    if (!Override().empty()) return Override();
    if (const char* dir = NonEmptyEnv("COLAKICK_DATA_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "colakick";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/colakick";
    return std::filesystem::path(".colakick");
}

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

}  // namespace eng
