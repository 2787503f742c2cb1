#pragma once
// A world with a save manager on a scene object, and a way to restart the game.
#include "DataFixture.h"
#include "data/SaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

class ManagerFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        manager = NewManager();
    }
    void TearDown() override {
        eng::GameObject::DestroyImmediate(&manager->gameObject());
        DataFixture::TearDown();
    }
    // As if the game were closed and started again.
    void Restart() {
        eng::GameObject::DestroyImmediate(&manager->gameObject());
        GameData::Reset();
        manager = NewManager();
    }
    static SaveLoadManager* NewManager() {
        return eng::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    }
    eng::SaveFile& file() { return manager->File(); }

    eng::World world;
    SaveLoadManager* manager = nullptr;
};
