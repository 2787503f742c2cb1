#pragma once
// Which replacement track a level plays: the first carried music item decides.
#include <optional>
#include <string>
#include <vector>

struct ItemRecord;

struct MusicSelection {
    // Only level scenes take a replacement.
    static bool TakesReplacement(const std::string& sceneName);
    // "1", "2" or "3" for the first music item in the list, else none.
    static std::optional<std::string> TrackFor(const std::vector<ItemRecord>& carried);
    // The game's own asset of a track.
    static std::string AssetKey(const std::string& track) { return "Music/BGM_" + track; }
};
