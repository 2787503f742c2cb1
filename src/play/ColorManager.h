#pragma once
// The scene's colours for coloured words in messages; on waking it installs
// them as the game's text colours.
#include <string>
#include <string_view>
#include <vector>

#include "data/TextColors.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector.h"

class ColorManager : public eng::Component, public eng::SceneSingleton<ColorManager> {
public:
    eng::Color RedColor = TextColors{}.Red;
    eng::Color YellowColor = TextColors{}.Yellow;
    eng::Color CyanColor = TextColors{}.Cyan;
    eng::Color GreenColor = TextColors{}.Green;
    std::vector<eng::Color> BG_Color;

    void Awake() override;
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

    static std::string ColorText(std::string_view text, eng::Color c);
    static std::string ColorText(int number, eng::Color c);
    static std::string ColorToHex(eng::Color c);
};
