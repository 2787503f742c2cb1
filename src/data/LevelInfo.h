#pragma once
// Progress of one level, kept per difficulty mode, and the fixed per-level tables.
#include <map>
#include <string>

struct LevelInfo {
    int Id = 0;
    std::string Name;
    int BestGrade = 0;  // 0 none, 1 excellent, 2 perfect
    int Unlocked = 0;
    int SimpleBestGrade = 0;
    int SimpleUnlocked = 0;
    static constexpr int MaxLevelIndex = 15;
    int Passed = 0;
    int ClearCount = 0;
    int SimplePassed = 0;
    int SimpleClearCount = 0;

    static std::string LevelName(int id);
    static int RecommendedEnergy(int id);
    // Levels 0 to MaxLevelIndex, the first three open in both modes.
    static std::map<int, LevelInfo> BuildDefaultLevelTable();
};
