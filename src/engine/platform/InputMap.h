#pragma once
// Named buttons and axes over keys, mouse buttons, pointer motion and the wheel.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/KeyCode.h"

namespace eng {

struct ButtonBinding {
    std::vector<KeyCode> keys;
    int mouseButton = -1;  // -1: none
};

struct AxisBinding {
    enum class Source { Keys, PointerX, PointerY, Wheel };
    Source source = Source::Keys;
    std::vector<KeyCode> negative;  // Keys: -1 while any is held
    std::vector<KeyCode> positive;  // Keys: +1 while any is held
    float scale = 1;                // pointer motion (pixels) and wheel (notches) are multiplied by it
};

class InputMap {
public:
    // Jump (space), Submit (return), Cancel (escape), Fire1-3 (left ctrl/alt/shift or
    // mouse 0-2); axes Horizontal (a/d, arrows), Vertical (s/w, arrows), Mouse X and
    // Mouse Y (pointer pixels × 0.1), Mouse ScrollWheel (notches × 0.1).
    static InputMap Default();

    void DefineButton(std::string name, ButtonBinding binding) { buttons_[std::move(name)] = std::move(binding); }
    void DefineAxis(std::string name, AxisBinding binding) { axes_[std::move(name)] = std::move(binding); }
    const ButtonBinding* FindButton(std::string_view name) const;
    const AxisBinding* FindAxis(std::string_view name) const;

private:
    std::unordered_map<std::string, ButtonBinding> buttons_;
    std::unordered_map<std::string, AxisBinding> axes_;
};

}  // namespace eng
