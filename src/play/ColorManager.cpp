/*
 * Reads the scene's colours from the authored data and on waking copies them into the shared
 * TextColors, which also does the formatting for the static helpers here. Load has to come before
 * Awake, or the defaults are what gets installed.
 */
#include "play/ColorManager.h"

#include <nlohmann/json.hpp>

#include "data/TextColors.h"
#include "engine/assets/JsonRead.h"

void ColorManager::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using eng::jsonread::Colour;
    RedColor = Colour(data, "RedColor", RedColor);
    YellowColor = Colour(data, "YellowColor", YellowColor);
    CyanColor = Colour(data, "CyanColor", CyanColor);
    GreenColor = Colour(data, "GreenColor", GreenColor);
    BG_Color.clear();
    // Colour reads a named field, so each bare array element is first wrapped in an object with
    // one field; white is the fallback.
    if (auto it = data.find("BG_Color"); it != data.end() && it->is_array())
        for (const auto& c : *it) BG_Color.push_back(Colour(nlohmann::json{{"c", c}}, "c", eng::Color{1, 1, 1, 1}));
}

void ColorManager::Awake() {
    SetInstance(this);
    TextColors& t = TextColors::Get();
    t.Red = RedColor;
    t.Yellow = YellowColor;
    t.Cyan = CyanColor;
    t.Green = GreenColor;
}

std::string ColorManager::ColorText(std::string_view text, eng::Color c) { return TextColors::ColorText(text, c); }
std::string ColorManager::ColorText(int number, eng::Color c) { return TextColors::ColorText(number, c); }
std::string ColorManager::ColorToHex(eng::Color c) { return TextColors::ColorToHex(c); }
