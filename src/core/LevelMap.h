#pragma once
// The level map: one level per page with its picture, name, lock state, best
// grade and passed mark; paging, the two modes, entering a level, unlocking or
// passing one early for coins, and the lap reset once the last level is passed.
#include <string>

class AnalyticsManager;
class GameControl;
struct LevelInfo;

class LevelMap {
public:
    explicit LevelMap(GameControl& gc) : gc_(gc) {}

    static constexpr int UnlockPrice = 5000;
    static constexpr int PassPrice = 5000;

    void OpenLevelMap();
    void CloseLevelMap();
    void ShowMapSection(int page);
    void PrevMapPage();
    void NextMapPage();
    void EnterMapLevel();
    void ToggleLevelMode();
    void OfferUnlockLevel();
    void OfferPassLevel();
    void UnlockLevelForCoins();
    void PassLevelForCoins();
    // Redraws every text and picture of the map from the data.
    void RefreshMapPage();

    // Known level whose normal (simple) unlocked flag is 0; false for an unknown id.
    static bool IsLevelLocked(int levelId);
    static bool IsSimpleLevelLocked(int levelId);
    // Locked in the mode being played.
    static bool IsLockedInMode(int levelId);
    // Every level below this one carries the passed mark of the mode being played.
    static bool AllPassedBefore(int levelId);

    // Paging wraps: right from 15 goes to 1 (the tutorial is reached by going left).
    static int PageAfter(int page);
    static int PageBefore(int page);
    // The map picture "Map_{n}": page 0 -> 1, 1-5 -> 2, 6-10 -> 3, 11-15 -> 4.
    static int MapPictureNumber(int page);

private:
    // A new lap: once the last level is passed, the passed marks of levels 1 to
    // 15 of that mode are cleared; the other mode is left alone.
    void ResetPassedMarksForNewLap();
    void NextTip();
    void ShowFirstTips();
    void StartPracticeCourse();
    LevelInfo* ShownLevel() const;
    // Pays the price and sets the mark of the shown level in the mode played.
    void BuyLevelMark(int price, int LevelInfo::* normalMark, int LevelInfo::* simpleMark, const char* done,
                      void (AnalyticsManager::*event)(int));

    GameControl& gc_;
};
