#pragma once
// A colour chosen by pressing or dragging along a hue strip (left red, through
// yellow, green, cyan, blue and magenta, back to red on the right; its image
// shows that strip). Init takes a colour without telling the listeners; a
// choice by the pointer or by set_color tells them.
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class ColorPicker : public Selectable {
public:
    UiEvent<Color> onColorChanged;

    Color color() const { return color_; }
    void Init(Color c);
    void set_color(Color c);

    // Fully saturated, full-brightness colour at position t (0 to 1) of the strip.
    static Color HueAt(float t);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEvent& e) override;

    // Fields: interactable, color.
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    void FollowPointer(Vector2 screenPoint);

    Color color_ = Color::White();
};

}  // namespace eng
