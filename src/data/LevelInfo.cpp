/*
 * Keeps the fixed name and recommended energy of each level in two tables indexed by level id, and
 * builds the starting progress map from them.
 */
#include "data/LevelInfo.h"

namespace {

// Raising MaxLevelIndex needs a new name here: an entry left out would be a null pointer, from
// which LevelName cannot make a string.
constexpr const char* kNames[LevelInfo::MaxLevelIndex + 1] = {
    "练习关卡", "螺旋岛的障碍", "跳跃海岛间", "跨越断桥", "前方陷阱",   "水路通行",   "阶梯山脉",   "起伏之路",
    "悠长栈道", "跨越山峦",     "通天的铁缆", "云层之上", "管道间穿梭", "彩虹的彼端", "天帷的歌者", "终末之旅"};

constexpr int kEnergy[LevelInfo::MaxLevelIndex + 1] = {0,   60,  60,  60,  90,  120, 110, 110,
                                                        110, 110, 120, 110, 110, 110, 60,  0};

bool InTable(int id) { return id >= 0 && id <= LevelInfo::MaxLevelIndex; }

}  // namespace

std::string LevelInfo::LevelName(int id) { return InTable(id) ? kNames[id] : ""; }

// An id outside the table gets 90, not an error.
int LevelInfo::RecommendedEnergy(int id) { return InTable(id) ? kEnergy[id] : 90; }

std::map<int, LevelInfo> LevelInfo::BuildDefaultLevelTable() {
    std::map<int, LevelInfo> levels;
    for (int id = 0; id <= MaxLevelIndex; ++id) {
        LevelInfo& level = levels[id];
        level.Id = id;
        level.Name = LevelName(id);
    }
    // Runs after the loop, so these entries already have their id and name.
    for (int id : {0, 1, 2}) {
        levels[id].Unlocked = 1;
        levels[id].SimpleUnlocked = 1;
    }
    return levels;
}
