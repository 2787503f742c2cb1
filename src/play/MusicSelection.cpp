/*
 * Maps carried item ids to a track name, with list order deciding: 2000123 ahead of 2000121 gives
 * "3", and an empty list gives none.
 */
#include "play/MusicSelection.h"

#include "data/ItemRecord.h"

bool MusicSelection::TakesReplacement(const std::string& sceneName) {
    return sceneName.find("Map_") != std::string::npos;
}

std::optional<std::string> MusicSelection::TrackFor(const std::vector<ItemRecord>& carried) {
    for (const ItemRecord& item : carried) {
        switch (item.Id) {
            case 2000121: return "1";
            case 2000122: return "2";
            case 2000123: return "3";
            default: break;
        }
    }
    return std::nullopt;
}
