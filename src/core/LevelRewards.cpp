#include "core/LevelRewards.h"

#include <algorithm>

#include "engine/math/Saturate.h"

int LevelRewards::WithBonus(int coins, double coinBonus) {
    return eng::ClampToInt(static_cast<int64_t>(coins * (1.0 + coinBonus)));
}

int LevelRewards::Grade(int score, int totalScore) {
    if (totalScore <= 0) return 0;
    const double ratio = static_cast<double>(score) / totalScore;
    if (ratio >= perfectRatio) return 2;
    if (ratio >= excellentRatio) return 1;
    return 0;
}

LevelReward LevelRewards::Compute(const LevelRun& run) {
    LevelReward r;
    if (run.level == 0) {
        const bool due = !run.tutorialAlreadyPaid && (run.simpleMode || run.isWin);
        if (!due) return r;
        r.paysTutorial = true;
        r.levelCoins = kTutorialCoins;
        r.coinsPaid = WithBonus(kTutorialCoins, run.coinBonus);
        r.rewardItemCount = 1;
        return r;
    }
    if (run.totalScore <= 0) return r;  // no score items: nothing to divide by
    const double ratio = std::max(0.5, static_cast<double>(run.score) / run.totalScore);
    const int base = (run.level / 5) * 100 + 200;
    const bool unlockEarned = run.level < 5 || ratio >= excellentRatio;
    if (run.simpleMode) {
        r.levelCoins = static_cast<int>(base * 1.5);
        r.rewardItemCount = 1;
        r.unlockNext = unlockEarned;
    } else {
        r.levelCoins = base;
        if (run.isWin) {
            r.canGoalCoins = r.levelCoins;
            r.levelCoins += r.canGoalCoins;
            r.rewardItemCount = 1;
            r.unlockNext = unlockEarned;
        }
    }
    r.levelCoins = static_cast<int>(ratio * r.levelCoins);
    r.coinsPaid = WithBonus(r.levelCoins, run.coinBonus);
    return r;
}
