#pragma once
// The interface tests run the authored hub canvas ("UI/HubCanvas") in a fresh
// world, headless: the canvas is made, started, and its pools have loaded.
#include <gtest/gtest.h>

#include <string>

#include "data/DataComponents.h"
#include "data/GameSettings.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiDriver.h"
#include "play/NamedPoolSet.h"
#include "play/PlayComponents.h"
#include "ui/InterfaceComponents.h"
#include "ui/TipsBox.h"
#include "ui/UIManager.h"

class HubFixture : public ::testing::Test {
protected:
    HubFixture() {
        RegisterDataComponents();
        RegisterPlayComponents();
        RegisterInterfaceComponents();
        GameSettings::Reset();
        eng::Log::Clear();
    }
    ~HubFixture() override {
        UIManager::ClickSound() = nullptr;
        GameSettings::Reset();
    }

    // Makes the canvas and runs frames until its message boxes can be shown.
    UIManager& MakeHub() {
        eng::GameObject* tpl = world.assets().LoadTemplate("UI/HubCanvas");
        EXPECT_NE(tpl, nullptr) << "the hub canvas template is missing";
        if (!tpl) std::abort();
        canvas = eng::GameObject::Instantiate(*tpl);
        UIManager* made = canvas->GetComponent<UIManager>();
        EXPECT_EQ(UIManager::Instance(), made);
        EXPECT_TRUE(
            world.RunUntil([&] { return made->IsTipsReady() && made->pools().Count() == 4; }, 1));
        return *made;
    }

    // Seconds of frames at 60 a second.
    void Run(float seconds) { world.RunFor(seconds); }

    static eng::GameObject* Object(const std::string& name) {
        return UIManager::FindComponent<eng::GameObject>(name);
    }
    static bool Active(const std::string& name) {
        eng::GameObject* go = Object(name);
        return go && go->activeInHierarchy();
    }

    // The path of a button of the newest open message box. Pooled boxes share
    // a name, so the box is given its own first.
    static std::string BoxButton(const char* button) {
        UIManager* ui = UIManager::Instance();
        eng::GameObject* box = nullptr;
        for (eng::Transform* t : ui->TipsRoot.get()->children())
            if (auto* tips = t->gameObject().GetComponent<TipsBox>(); tips && tips->isShowing())
                box = &t->gameObject();
        if (!box) return "no open box";
        return PathOf(box, button);
    }
    static std::string PathOf(eng::GameObject* box, const char* button) {
        box->set_name("Box" + std::to_string(box->Id().index));
        std::string path = button;
        for (eng::Transform* t = &box->transform(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }

    eng::World world;
    eng::GameObject* canvas = nullptr;
};
