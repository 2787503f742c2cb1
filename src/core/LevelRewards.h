#pragma once
// What a finished run pays: coins, the level's reward box, the unlock of the
// next level, and the grade. Pure rules, so they can be checked case by case;
// LevelEnd applies them. All reward arithmetic is in double precision, so a
// score of 90 of 100 pays exactly 90 percent.
struct LevelRun {
    int level = 0;
    bool simpleMode = false;
    bool isWin = false;  // the can reached the goal (normal mode)
    int score = 0;
    int totalScore = 0;
    double coinBonus = 0;           // 0.2 pays 20 percent more
    bool tutorialAlreadyPaid = false;  // the mode's one-time reward of level 0
};

struct LevelReward {
    int levelCoins = 0;   // the run's coins before the bonus
    int canGoalCoins = 0;
    int rewardItemCount = 0;
    int coinsPaid = 0;    // what goes into the wallet, the bonus included
    bool unlockNext = false;
    bool paysTutorial = false;  // level 0's one-time reward is paid now
};

struct LevelRewards {
    static constexpr int kTutorialCoins = 300;
    static constexpr double excellentRatio = 0.75;
    static constexpr double perfectRatio = 1.0;

    static LevelReward Compute(const LevelRun& run);
    // 2 perfect, 1 excellent, 0 none. A level without score items grades 0.
    static int Grade(int score, int totalScore);
    // The coins as the result panel shows and pays them: (bonus + 1) x coins, truncated.
    static int WithBonus(int coins, double coinBonus);
};
