#pragma once
// The scene's colours for coloured words in messages; on waking it installs
// them as the game's text colours.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector.h"

class ColorManager : public eng::Component, public eng::SceneSingleton<ColorManager> {
public:
    eng::Color RedColor{1.0f, 0.25f, 0.25f, 1.0f};
    eng::Color YellowColor{1.0f, 0.8f, 0.0f, 1.0f};
    eng::Color CyanColor{0.0f, 0.85f, 1.0f, 1.0f};
    eng::Color GreenColor{0.2f, 0.8f, 0.2f, 1.0f};
    std::vector<eng::Color> BG_Color;

    void Awake() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    static std::string ColorText(std::string_view text, eng::Color c);
    static std::string ColorText(int number, eng::Color c);
    static std::string ColorToHex(eng::Color c);
};
