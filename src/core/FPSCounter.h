#pragma once
// A small on-screen window with the frame rate, for developers: the average of
// the last `frequency` seconds, green from 30 frames a second, yellow above 10,
// red below. It counts real frame time, so it stays a number while the game is
// paused. The window sits on its object's rectangle (startRect: x and y from the
// top left of the canvas, in canvas units) and can be dragged when allowDrag is set.
//
// Authored: "startRect" [x, y, w, h], "updateColor", "allowDrag", "frequency", "nbDecimal".
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

class FPSCounter : public eng::Component, public eng::PointerHandler {
public:
    eng::Rect startRect{512, 10, 150, 100};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int nbDecimal = 1;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Start() override;
    void Update() override;

    bool HandlesPointer(eng::PointerEventKind kind) const override;
    void OnPointer(eng::PointerEvent& e) override;

    // The shown text ("59.8 FPS") and its colour.
    const std::string& text() const { return text_; }
    eng::Color color() const { return color_; }
    // The rate written with nbDecimal decimals (0 to 10).
    std::string Format(float rate) const;
    static eng::Color ColorFor(float rate);

private:
    eng::Routine Measure();
    void Draw();

    float sum_ = 0;
    int frames_ = 0;
    eng::Color color_ = eng::Color::White();
    std::string text_;
    eng::Ref<eng::Text> label_;
};
