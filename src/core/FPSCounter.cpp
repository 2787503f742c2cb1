/*
 * Shows an average frame rate in a small window that can be dragged. Update adds up the rates of
 * the frames in sum_ and frames_; the Measure routine turns them at each interval into text_ and
 * color_ and starts the sums again. Update also redraws the label each frame from those last
 * results. Start builds the window from startRect, which OnPointer keeps up to date during a drag.
 */
#include "core/FPSCounter.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void FPSCounter::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    // Anything but an array of four leaves startRect as it was.
    if (auto it = data.find("startRect"); it != data.end() && it->is_array() && it->size() == 4) {
        startRect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                     (*it)[3].get<float>()};
    }
    updateColor = Bool(data, "updateColor", updateColor);
    allowDrag = Bool(data, "allowDrag", allowDrag);
    frequency = Float(data, "frequency", frequency);
    nbDecimal = Int(data, "nbDecimal", nbDecimal);
}

void FPSCounter::Start() {
    // The window: a dark rectangle at startRect with a centred white label of size 35.
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) rect = gameObject().AddComponent<eng::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->set_pivot({0, 1});
    rect->set_sizeDelta({startRect.width, startRect.height});
    // startRect.y counts down from the top edge and the anchored position counts up, hence the
    // sign: 10 becomes -10.
    rect->set_anchoredPosition({startRect.x, -startRect.y});
    if (!GetComponent<eng::Image>())
        gameObject().AddComponent<eng::Image>()->set_color({0, 0, 0, 0.5f});
    eng::GameObject* label = eng::GameObject::Create("Label", &transform());
    auto* labelRect = label->AddComponent<eng::RectTransform>();
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->set_sizeDelta({0, 0});
    auto* text = label->AddComponent<eng::Text>();
    text->set_fontSize(35);
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    text->set_raycastTarget(false);
    label_ = text;
    StartRoutine(Measure(), "FPS");
}

void FPSCounter::Update() {
    const float dt = eng::Time::unscaledDeltaTime();
    // Skips a frame without duration, which would divide by zero. The sum holds rates, not times:
    // frames of 0.01 s and 0.04 s count as 100 and 25 and average 62.5.
    if (dt > 0) {
        sum_ += 1.0f / dt;
        ++frames_;
    }
    Draw();
}

eng::Routine FPSCounter::Measure() {
    for (;;) {
        if (frames_ > 0) {
            const float rate = sum_ / static_cast<float>(frames_);
            text_ = Format(rate);
            color_ = ColorFor(rate);
            sum_ = 0;
            frames_ = 0;
        }
        // The lower limit keeps a real pause in this endless loop even when frequency is 0 or
        // negative.
        co_await eng::Wait::Realtime(std::max(frequency, 0.01f));
    }
}

std::string FPSCounter::Format(float rate) const {
    char buffer[64];
    // With at most 10 decimals even the largest float, 39 digits before the point, fits the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(nbDecimal, 0, 10),
                  static_cast<double>(rate));
    return buffer;
}

eng::Color FPSCounter::ColorFor(float rate) {
    // A rate of exactly 30 is still green, and exactly 10 is already red.
    if (rate >= 30) return {0, 1, 0, 1};
    if (rate > 10) return {1, 0.92f, 0.016f, 1};
    return {1, 0, 0, 1};
}

void FPSCounter::Draw() {
    eng::Text* label = label_.get();
    if (!label) return;
    label->set_text(text_ + " FPS");
    label->set_color(updateColor ? color_ : eng::Color::White());
}

bool FPSCounter::HandlesPointer(eng::PointerEventKind kind) const {
    return allowDrag &&
           (kind == eng::PointerEventKind::Drag || kind == eng::PointerEventKind::Down);
}

void FPSCounter::OnPointer(eng::PointerEvent& e) {
    if (e.kind != eng::PointerEventKind::Drag) return;
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) return;
    // Screen pixels to canvas units.
    const eng::Rect onScreen = rect->screenRect();
    // Screen pixels per canvas unit: a window 200 pixels wide on screen with a width of 100 gives
    // 2, so a drag of 10 pixels moves it by 5 units.
    const float unit =
        onScreen.width > 0 && startRect.width > 0 ? onScreen.width / rect->sizeDelta().x : 1;
    rect->set_anchoredPosition(rect->anchoredPosition() + e.delta * (1 / unit));
    const eng::Vector2 at = rect->anchoredPosition();
    startRect.x = at.x;
    startRect.y = -at.y;
}
