#pragma once
// A new game in memory with its save manager, the services wired as the
// controller wires them, and the save file on disk to read back.
#include "economy/Backpack.h"
#include "economy/Coins.h"
#include "economy/Growth.h"
#include "machine/MachineFixture.h"

class EconomyFixture : public MachineTest {
protected:
    CharacterInfo& character() { return *data().CurrentCharacter(); }
    bool TaskDone(int id) {
        const AchievementInfo* t = Achievements::Find(settings().TaskData, id);
        return t && t->Completed == 1;
    }
    // The save file as a restarted game would read it.
    eng::SaveFile FileOnDisk() const { return eng::SaveFile(SaveConfig::Get().SavePath(), SaveConfig::Get().Options()); }

    Backpack backpack{tasks};
    Growth growth{backpack, tasks};
    Coins coins{growth, tasks};
};
