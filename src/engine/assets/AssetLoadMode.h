#pragma once
// Which loader the asset service asks: the development stand-in, or the bundles
// in the download folder.
namespace eng {

enum class AssetLoadMode { Editor = 0, AssetBundler = 1 };

// "Editor", "AssetBundler", or empty for a value that is neither.
inline const char* AssetLoadModeName(AssetLoadMode mode) {
    switch (mode) {
        case AssetLoadMode::Editor:
            return "Editor";
        case AssetLoadMode::AssetBundler:
            return "AssetBundler";
    }
    return "";
}

}  // namespace eng
