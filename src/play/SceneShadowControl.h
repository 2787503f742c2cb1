#pragma once
// A scene shadow object; it can take the player's pose while a level is played.
#include "play/ShadowControl.h"

class SceneShadowControl : public ShadowControl {
public:
    bool isFollowPlayer = true;

    void Refresh() override;
    void Update() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
};
