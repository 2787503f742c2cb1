/*
 * Settles a payment or a gain for the current character, then lets UpdateHearts save the result.
 */
#include "economy/Coins.h"

#include "data/GameData.h"
#include "economy/Growth.h"
#include "engine/math/Saturate.h"
#include "machine/Tasks.h"

bool Coins::ChangeCoins(int amount) {
    CharacterInfo* c = GameData::Get().CurrentCharacter();
    if (!c) return false;
    if (amount <= 0) {
        // Summed in 64 bits so a large payment cannot wrap; 30 coins less 50 gives -20, refused.
        if (static_cast<long long>(c->Coins) + amount < 0) return false;
        c->Coins += amount;
    } else {
        c->Coins = eng::AddClamped(c->Coins, amount);
        if (c->Coins > 9999) tasks_.CheckTasks(10);
        if (c->Coins > 49999) tasks_.CheckTasks(2);
        if (c->Coins > 99999) tasks_.CheckTasks(9);
    }
    growth_.UpdateHearts();  // also saves the player data
    return true;
}
