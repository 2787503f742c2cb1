#pragma once
// Gives an item its effect, chosen by the family its id names. It never takes
// the used pieces away itself: it returns how many the caller removes now. A
// gift pack answers 0, because its pieces leave only once its contents are in
// (the pack opening removes them), and a start pack is opened one piece at a time.
#include <string>

#include "data/ItemRecord.h"

class GameControl;

class ItemUse {
public:
    explicit ItemUse(GameControl& gc) : gc_(gc) {}

    // Uses count pieces; quiet hides the prize-cola messages (the level-start drink).
    // Returns the pieces the caller removes now.
    int UseItem(const ItemRecord& item, int count, bool quiet);

    // The message a recipe's use shows: learned already or newly.
    static std::string RecipeMessage(bool alreadyLearned);

private:
    void Drink(const ItemRecord& item, int count, bool quiet);
    void UseRecipe(int kind);
    void UseDye(int id);
    void Cure(int id);
    void CuredMessage();

    GameControl& gc_;
};
