/*
 * Each LateUpdate first picks the live shot, then places the camera on it or part of the way
 * there. PickLive compares every shot's on state with the one stored last time, and on a change
 * records the camera's pose and the blend length. LateUpdate counts that length down and reads the
 * shot's pose afresh, so a moving shot is followed even during a blend.
 */
#include "engine/render/CameraBlend.h"

#include "engine/assets/FieldRead.h"
#include "engine/core/Time.h"

namespace eng {

void CameraBlend::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindObjects(data, "shots", shots);
    if (auto it = data.find("defaultBlend"); it != data.end() && it->is_object()) {
        FieldRead read(*it, ctx, "CameraBlend.defaultBlend");
        std::string style = "Cut";
        read.Text("style", style);
        if (style == "EaseIn") defaultBlend.style = BlendStyle::EaseIn;
        else if (style != "Cut") ctx.Error("CameraBlend: unknown blend style " + style);
        read.Seconds("seconds", defaultBlend.seconds);
    }
}

void CameraBlend::PickLive() {
    // Added entries start as off, so a shot already on at the first pass counts as just switched
    // on. If several switch on together, the last in the list wins.
    wasOn_.resize(shots.size(), false);
    GameObject* next = live_.get();
    if (next && !next->activeInHierarchy()) next = nullptr;
    for (size_t i = 0; i < shots.size(); ++i) {
        GameObject* shot = shots[i].get();
        const bool on = shot && shot->activeInHierarchy();
        if (on && !wasOn_[i]) next = shot;  // switched on since the last frame
        wasOn_[i] = on;
    }
    // The live shot went off and none came on: fall back to the last one in the list that is still
    // on.
    if (!next)
        for (const auto& shot : shots)
            if (shot && shot->activeInHierarchy()) next = shot.get();
    if (next == live_.get()) return;
    // With no shot live before there is nothing to ease from, so the camera cuts.
    const bool first = !live_;
    live_ = next;
    if (!next) return;
    // This is the camera's own pose, not the old shot's, so a change in mid-blend goes on from
    // where the camera stands.
    fromPosition_ = transform().position();
    fromRotation_ = transform().rotation();
    const bool ease = !first && defaultBlend.style == BlendStyle::EaseIn && defaultBlend.seconds > 0;
    blendLength_ = ease ? defaultBlend.seconds : 0;
    blendLeft_ = blendLength_;
}

void CameraBlend::LateUpdate() {
    PickLive();
    GameObject* shot = live_.get();
    if (!shot) return;
    const Vector3 to = shot->transform().position();
    const Quaternion toRotation = shot->transform().rotation();
    if (blendLeft_ > 0) {
        blendLeft_ = std::max(0.0f, blendLeft_ - Time::deltaTime());
        // blendLeft_ above 0 implies a positive blendLength_, so the division holds. With 2
        // seconds in all and 1 left, the share is 0.5 squared, 0.25; at 0 left it is exactly 1.
        const float share = EaseIn(1 - blendLeft_ / blendLength_);
        transform().set_position(Vector3::LerpUnclamped(fromPosition_, to, share));
        transform().set_rotation(Quaternion::Slerp(fromRotation_, toRotation, share));
        return;
    }
    transform().set_position(to);
    transform().set_rotation(toRotation);
}

}  // namespace eng
