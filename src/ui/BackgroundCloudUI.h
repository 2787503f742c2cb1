#pragma once
// The looping strip of clouds behind the play screen. While a level is being
// played the rectangles drift left at moveSpeed times the running player's
// base speed, or half the whale's speed in the whale half of a level; with
// neither they stand still. A rectangle that has left the screen on the left
// goes behind its neighbour in strip order (the first behind the last), at
// the gap measured between them at start; `firstAdd` marks where the one
// after the last would be and is hidden. The leftmost of those that have
// left moves first, one a frame, so the strip keeps its order however far a
// long frame carries it.
//
// A strip with no rectangles, with fewer gaps than rectangles or without its
// placeholder is logged once and stands still; missing rectangles are left out.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
}

class BackgroundCloudUI : public eng::Component {
public:
    std::vector<eng::Ref<eng::RectTransform>> targetList;  // in strip order, left to right
    eng::Ref<eng::RectTransform> firstAdd;
    std::vector<float> offset;  // the gap before each rectangle, measured at start
    float moveSpeed = 0;

    // The current whale's move speed, or none outside the whale half of a level.
    // The whale scene installs it; empty: there is never a whale.
    static std::function<std::optional<float>()>& WhaleSpeed();

    void Start() override;
    void Update() override;
    // Fields: targetList (object paths), firstAdd (object path), offset (numbers), moveSpeed.
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    // The speed factor now: the running player's, the whale's, or none.
    std::optional<float> Factor() const;
    // The leftmost rectangle that has left the screen, or -1.
    int LeftmostGone() const;
    void Wrap(int k);

    bool ready_ = false;
};
