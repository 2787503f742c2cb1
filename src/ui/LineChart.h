#pragma once
// A line chart of one data set of (x, value) entries, drawn in its object's
// rectangle with plain images: a dot at each entry and a run of small squares
// from each entry to the next, since the interface draws nothing rotated. The
// value range of the entries, and the x range (fixed, or else the entries'),
// fill the rectangle less a margin of one dot. The drawing is made again at the
// LateUpdate after SetDirty.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class LineChart : public eng::Component {
public:
    struct Entry {
        float x = 0;
        float value = 0;
    };

    float dotSize = 12;  // interface units
    float stepSize = 5;  // the squares of a run, and their spacing
    float xMin = 0, xMax = 0;  // a fixed x range when xMax > xMin
    eng::Color lineColor{1, 0.86f, 0.3f, 1};
    eng::Color dotColor{1, 1, 1, 1};

    void Clear() { entries_.clear(); }
    void AddEntry(float x, float value) { entries_.push_back({x, value}); }
    // The entries changed: draw them again.
    void SetDirty() { dirty_ = true; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The entry's place in the chart's rectangle, from its lower-left corner.
    eng::Vector2 PointOf(const Entry& e) const;

    void LateUpdate() override;
    // Fields: dotSize, stepSize, xMin, xMax, lineColor, dotColor.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;

private:
    void Redraw();
    void AddSquare(eng::Transform& parent, eng::Vector2 at, float size, eng::Color color);

    std::vector<Entry> entries_;
    bool dirty_ = false;
    eng::Ref<eng::GameObject> drawing_;
};
