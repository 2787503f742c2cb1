#pragma once
// Coins are the current character's and change only through ChangeCoins.
class Growth;
class Tasks;

class Coins {
public:
    Coins(Growth& growth, Tasks& tasks) : growth_(growth), tasks_(tasks) {}

    // Adds the amount (negative to pay). False, with nothing changed, when the
    // coins would go below 0. Gains report the coin tasks; every call brings the
    // hearts in line and saves the player data.
    bool ChangeCoins(int amount);

private:
    Growth& growth_;
    Tasks& tasks_;
};
