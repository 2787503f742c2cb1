#pragma once
// What the cola machine holds goes back to the backpack whenever the machine,
// the backpack or the store opens or closes, and at start-up.
class Backpack;

class MachineMaterials {
public:
    explicit MachineMaterials(Backpack& backpack) : backpack_(backpack) {}
    // Every entry of the machine back into the backpack; both lists saved.
    void ReturnMachineMaterials();

private:
    Backpack& backpack_;
};
