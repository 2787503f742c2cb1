#pragma once
// What a finished run leaves behind: coins, the reward box, the unlock of the
// next level, the carried items used up, and the level's records.
class GameControl;

class LevelResults {
public:
    explicit LevelResults(GameControl& gc) : gc_(gc) {}

    void GrantLevelRewards();
    // The next level opens in the mode played (in normal mode only with the can at the goal).
    void UnlockNextLevel();
    // Best grade and passed mark only rise; every finished run counts once.
    void RecordLevelResult(int level, int grade, bool fullyCompleted);

private:
    void AddRewardBox(int level);
    GameControl& gc_;
};
