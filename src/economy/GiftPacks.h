#pragma once
// Opening the gift packs, whose contents are data assets ("StartGift",
// "ColorGift", "EveryDayGift", "BabyGift"). The asset loads with input blocked;
// its contents go in first and only then do the used pieces leave the backpack.
// A missing or malformed asset keeps the pieces, frees input and shows the
// pack's error text.
#include <string>

#include "data/ItemPack.h"

class GameControl;

class GiftPacks {
public:
    explicit GiftPacks(GameControl& gc) : gc_(gc) {}

    static bool IsPack(int id) { return id >= 4000001 && id <= 4000004; }
    static const char* AssetOf(int packId);
    static const char* ErrorTextOf(int packId);

    // Loads the pack's asset and opens packs pieces of it when it arrives.
    void Open(int packId, int packs);
    // Adds the contents of packs pieces, takes the pieces, saves and tells the player.
    void Complete(int packId, const ItemPack& pack, int packs);

    // Coins a pack pays for that many pieces (clamped), and whether they come before the items.
    static int CoinsOf(int packId, int packs);
    // Pieces of one entry for that many packs, clamped (the start pack gives each entry once).
    static int PiecesOf(int packId, int itemCount, int packs);

private:
    GameControl& gc_;
};
