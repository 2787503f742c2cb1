#pragma once
// The random rewards: level reward boxes (and the extra reward pack), the
// lottery inside drunk prize colas, winning ring pulls exchanged for colas and
// the random cola of the return-cola advert. Draws come from eng::Random; the
// rules from a draw to its result are the pure functions below.
#include <string>
#include <vector>

#include "data/ItemRecord.h"

class GameControl;

class RandomRewards {
public:
    enum class Prize { Blank, First, Second, Third, Winning };

    explicit RandomRewards(GameControl& gc) : gc_(gc) {}

    // Opens that many reward boxes of the level, adds the items and shows them in one message.
    void OpenRewardBoxes(int level, int boxes);
    // The lottery of drunk prize colas; quiet hides the prize messages, not the tasks.
    void DrawPrizeRings(int colas, int grade, bool quiet);
    void RedeemWinningRings(int rings);
    // A random Cool cola, plain or prize.
    static ItemRecord RandomRewardCola();

    // ---- rules ----
    // r in 0..1999, s in grade..4.
    static Prize PrizeOf(int r, int s);
    // r in 0..999: the cola a winning ring pull gives.
    static int RingColaId(int r);
    // Items a box of the level holds.
    static int ItemsPerBox(int level);
    // "获得 {total} 个物品:" and at most ten lines.
    static std::string BoxMessage(int total, const std::vector<ItemRecord>& drawn);
    // The weighted pool of the boxes, 64 entries.
    static std::vector<int> BoxPool();
    static const std::vector<int>& UniqueList();

private:
    struct Opening;
    bool PickUnique(Opening& o);
    int DrawFromPool(Opening& o);

    GameControl& gc_;
};
