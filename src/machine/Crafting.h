#pragma once
// Making in the cola machine. Free making turns what lies in the machine into
// a product by fixed rules (a home-made cola, a dye, the Shift); recipe making
// makes N pieces of a craft-list entry for 50 coins a piece and its materials.
//
// Both run four seconds of game time, counted frame by frame with
// "CreatingImage" shown, reading the cancel flag on every frame; only one run
// goes at a time. Nothing is taken before the four seconds are over, so a
// cancelled run leaves the machine, the backpack and the coins untouched. At
// the end a free run takes only entries still in the machine, and a recipe run
// checks the coins and the materials again; a failed check gives and takes
// nothing. Every message of a run carries the close action that shrinks the
// machine picture back and lowers the blocker the run raised before it.
#include <span>
#include <vector>

#include "engine/core/Routine.h"

class ColaMachine;
class GameControl;
struct ItemRecord;

class Crafting {
public:
    static constexpr float kRunSeconds = 4;
    static constexpr int creatCoinCost = 50;

    // What free making makes of the machine's contents: the product (id 0:
    // none) with its count (-1: one unlimited piece) and the indices of the
    // entries it takes, in the machine's order.
    struct FreeResult {
        int productId = 0;
        int productCount = 1;
        std::vector<int> consumed;
        bool operator==(const FreeResult&) const = default;
    };
    static FreeResult FreeMakingRule(std::span<const int> machineIds);

    // The backpack holds the materials of count pieces: for each part, its first
    // entry counted (not unlimited), at least 1 and at least count x pieces.
    static bool HasRecipeMaterials(const ItemRecord& item, int count, const std::vector<ItemRecord>& pack);

    explicit Crafting(GameControl& gc) : gc_(gc) {}

    void OnCreatItemBtnClick();
    void OnCreatDefaultItemBtnClick();
    void OnCreatCancelBtnClick() { creatCancelled = true; }
    // The confirm action of the recipe question.
    void StartDefaultCreat();

    bool running() const { return running_; }
    bool creatCancelled = false;

private:
    eng::Routine CreatFreedomWait(FreeResult result, std::vector<int> consumedIds);
    eng::Routine CreatDefaultWait(int entryId, int count);
    // Waits the four seconds; on a cancel shows its message, redraws the side and sets cancelled.
    eng::Routine WaitRun(bool& cancelled, void (ColaMachine::*redraw)());
    void PlayMake();
    void GiveFreeProduct(const FreeResult& result);
    static void ShowRunTips(std::string text);

    GameControl& gc_;
    bool running_ = false;
};
