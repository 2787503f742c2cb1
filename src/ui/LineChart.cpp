/*
 * Rebuilds the whole chart as child objects when it has been marked dirty. Changes to the entries
 * show only after SetDirty, and several changes in one frame cost one redraw in LateUpdate.
 * PointOf does the scaling from entry to position for both the dots and the runs between them.
 */
#include "ui/LineChart.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// Keeps a run's square count bounded whatever the values are.
constexpr int kMaxSquaresPerRun = 400;
}  // namespace

void LineChart::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    dotSize = Float(data, "dotSize", dotSize);
    // At least 1, because Redraw divides by it.
    stepSize = std::max(1.0f, Float(data, "stepSize", stepSize));
    xMin = Float(data, "xMin", xMin);
    xMax = Float(data, "xMax", xMax);
    lineColor = Colour(data, "lineColor", lineColor);
    dotColor = Colour(data, "dotColor", dotColor);
}

void LineChart::LateUpdate() {
    if (!dirty_) return;
    dirty_ = false;
    Redraw();
}

// Scans all entries on each call, so a redraw costs the square of their number. The ranges start
// from e itself, which keeps an entry that is not in the list within them.
eng::Vector2 LineChart::PointOf(const Entry& e) const {
    const auto* rect = GetComponent<eng::RectTransform>();
    const eng::Vector2 size = rect ? rect->sizeDelta() : eng::Vector2{100, 100};
    float minX = e.x, maxX = e.x, minV = e.value, maxV = e.value;
    for (const Entry& o : entries_) {
        minX = std::min(minX, o.x);
        maxX = std::max(maxX, o.x);
        minV = std::min(minV, o.value);
        maxV = std::max(maxV, o.value);
    }
    if (xMax > xMin) {
        minX = xMin;
        maxX = xMax;
    }
    // One entry, or all at one value, sits in the middle.
    auto place = [](float v, float lo, float hi, float length, float margin) {
        if (hi - lo <= 0) return length / 2;
        // With length 100, margin 12 and a range of 0 to 10, the value 5 lands at 12 + 0.5 × 76 =
        // 50.
        return margin + (v - lo) / (hi - lo) * (length - 2 * margin);
    };
    return {place(e.x, minX, maxX, size.x, dotSize), place(e.value, minV, maxV, size.y, dotSize)};
}

void LineChart::Redraw() {
    if (eng::GameObject* old = drawing_.get()) eng::GameObject::Destroy(old);
    eng::GameObject* drawing = eng::GameObject::Create("Drawing", &transform());
    auto* rect = drawing->AddComponent<eng::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->set_sizeDelta({0, 0});
    drawing_ = drawing;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < entries_.size(); ++i) {
        const eng::Vector2 a = PointOf(entries_[i]), b = PointOf(entries_[i + 1]);
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A length of 52 with step 5 gives 10 steps and 9 squares, the ends being left to the
        // dots. Beyond the cap the squares spread wider apart.
        const int steps = std::min(kMaxSquaresPerRun, static_cast<int>(length / stepSize));
        for (int s = 1; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            AddSquare(drawing->transform(), {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t},
                      stepSize, lineColor);
        }
    }
    for (const Entry& e : entries_) AddSquare(drawing->transform(), PointOf(e), dotSize, dotColor);
}

void LineChart::AddSquare(eng::Transform& parent, eng::Vector2 at, float size, eng::Color color) {
    eng::GameObject* go = eng::GameObject::Create("Point", &parent);
    auto* rect = go->AddComponent<eng::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->set_sizeDelta({size, size});
    rect->set_anchoredPosition(at);
    auto* image = go->AddComponent<eng::Image>();
    image->set_color(color);
    image->set_raycastTarget(false);
}
