#pragma once
// The ending credits: the children of its object rise from below the screen,
// one every waitTime seconds apart, at moveSpeed units a second; twice as
// fast while the touch area (`image`) is held. When waitTime × items seconds
// have passed OnMoveEnd is raised once; the lines keep rising and each hides
// once it is two screen heights up. Enabling starts the credits over unless
// they are running; disabling stops them, so the next enabling starts over
// even when they were cut short.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MessageEvent.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

class GameEndMoveUp : public eng::Component {
public:
    std::vector<eng::Ref<eng::RectTransform>> moveUpItemList;  // the children, at wake
    float moveSpeed = 100;                                     // units a second
    eng::Ref<eng::GameObject> image;
    float waitTime = 5;  // seconds between two lines
    eng::MessageEvent OnMoveEnd;

    bool isRunning() const { return running_; }
    bool hasEnded() const { return ended_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fields: moveSpeed, waitTime, image (object path), OnMoveEnd (message list).
    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void RemapRefs(const eng::RefRemap& remap) override { image.Remap(remap); }

private:
    eng::Routine Move();

    float speed_ = 0;
    bool fast_ = false;
    bool running_ = false;
    bool ended_ = false;
};
