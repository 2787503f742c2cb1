#pragma once
// The folder for the player's files: $COLAKICK_DATA_DIR when set, else
// $XDG_DATA_HOME/colakick, else ~/.local/share/colakick. Tests point it elsewhere.
#include <filesystem>

namespace eng {

class DataFolder {
public:
    static std::filesystem::path Path();
    // Overrides every other source until cleared with an empty path.
    static void SetOverride(std::filesystem::path folder);
};

}  // namespace eng
