#pragma once
// Growth buys hearts, capped at 13; the maximum energy comes from the carried
// colas. Both are brought in line after every change that can touch them.
class Backpack;
class Tasks;
struct CharacterInfo;

class Growth {
public:
    static constexpr int heartCount = 13;

    Growth(Backpack& backpack, Tasks& tasks) : backpack_(backpack), tasks_(tasks) {}

    // Adds every heart the growth has earned, caps them, rebuilds the maximum
    // energy, saves the player data and reports the heart tasks.
    void UpdateHearts();
    // Total growth at which the next heart comes.
    static int NeededGrowth(const CharacterInfo& character);
    // The maximum energy as the sum over the carried colas; a wrong stored value
    // is corrected (with an error line) and saved.
    void RecomputeMaxEnergy();

private:
    Backpack& backpack_;
    Tasks& tasks_;
};
