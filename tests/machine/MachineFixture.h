#pragma once
// A new game with its save manager and a fresh task table.
#include "data/ManagerFixture.h"
#include "machine/Tasks.h"

class MachineTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        manager->NewGame();
        settings().TaskData = Achievements::BuildAchievementTable();
        eng::Log::Clear();
    }
    Tasks tasks;
};
