/*
 * Turns anchors, pivot, size delta and local position into a frame. A layout pass hands each
 * object its parent's frame through Place, so parents must be placed before their children. Place
 * stores the result in frame_, which rect and screenRect read after asking for a layout.
 * anchorRef_ and lastLocal_ link the passes: they tell Place whether the object was moved by hand
 * since the last one.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"

namespace eng {
namespace {
Vector2 XY(Vector3 v) { return {v.x, v.y}; }

// Turns counter-clockwise for positive degrees, as y grows upwards: (1, 0) turned by 90 becomes
// (0, 1).
Vector2 Turned(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * 3.14159265358979f / 180, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

RectFrame ChildFrame(const RectFrame& parent, const Transform& t, Vector2 localPos, Rect local) {
    RectFrame f;
    f.local = local;
    // The offset is scaled to pixels before it is turned, because the parent's unit is measured
    // along its own unturned axes.
    f.pivotOnScreen = parent.pivotOnScreen + Turned(ScaleXY(localPos, parent.unit), parent.turn);
    f.unit = ScaleXY(parent.unit, XY(t.localScale()));
    f.turn = parent.turn + t.localEulerAngles().z;
    return f;
}
}  // namespace

void RectTransform::LayOutNow() {
    // Without an event system no layout runs, and the callers return the frame stored last.
    if (auto* ui = World::Current().GetSystem<UiEventSystem>()) ui->Layout();
}

Rect RectTransform::rect() const {
    LayOutNow();
    return frame_.local;
}

Rect RectTransform::screenRect() const {
    LayOutNow();
    return frame_.OnScreen();
}

Vector2 RectTransform::anchoredPosition() const { return XY(transform().localPosition()) - anchorRef_; }

void RectTransform::set_anchoredPosition(Vector2 p) {
    Vector3 lp = transform().localPosition();
    // Recorded together with the move, so the next Place does not take it for a move by hand and
    // lets the object follow its anchors.
    lastLocal_ = anchorRef_ + p;
    transform().set_localPosition({lastLocal_.x, lastLocal_.y, lp.z});
}

void RectTransform::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    anchorMin_ = jsonread::Vec2(data, "anchorMin", anchorMin_);
    anchorMax_ = jsonread::Vec2(data, "anchorMax", anchorMax_);
    pivot_ = jsonread::Vec2(data, "pivot", pivot_);
    sizeDelta_ = jsonread::Vec2(data, "sizeDelta", sizeDelta_);
    // Not laid out yet: the anchored position is kept in the local position until
    // the first layout, which moves it to the anchor reference point.
    if (data.contains("anchoredPosition")) set_anchoredPosition(jsonread::Vec2(data, "anchoredPosition", {}));
}

const RectFrame& RectTransform::Place(const RectFrame& parent, ObjectId parentId) {
    const Rect& p = parent.local;
    // Example along x: a parent from -100 to 100, anchors 0 and 1, pivot 0.5 and size delta -20
    // give a corner of -100, a span of 200, a reference point of 0 and a width of 180.
    Vector2 cornerMin = p.min() + ScaleXY(p.size(), anchorMin_);
    Vector2 span = ScaleXY(p.size(), anchorMax_ - anchorMin_);
    Vector2 ref = cornerMin + ScaleXY(span, pivot_);
    Vector2 size = span + sizeDelta_;

    Transform& t = gameObject().transform();
    Vector3 lp = t.localPosition();
    Vector2 local = XY(lp);
    // Under a new parent the old reference point means nothing, so the local position is kept. The
    // first layout does not count as a new parent, which lets a loaded anchored position shift to
    // its reference point.
    bool reparented = placed_ && placedUnder_.Id() != parentId;
    if (ref != anchorRef_ && !reparented && local == lastLocal_) {
        local = local + (ref - anchorRef_);  // keep the anchored position
        t.set_localPosition({local.x, local.y, lp.z});
    }
    anchorRef_ = ref;
    lastLocal_ = local;
    if (reparented || !placed_) {
        const Transform* up = t.parent();
        placedUnder_ = up ? &up->gameObject() : nullptr;
        placed_ = true;
    }
    // The pivot is the origin of the rectangle: a width of 100 with pivot 0.25 runs from -25 to
    // 75.
    frame_ = ChildFrame(parent, t, local, {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y});
    return frame_;
}

// Only the origin moves: in a parent from -50 to 50, an object at 10 gets a rectangle from -60 to
// 40.
RectFrame RectTransform::PlaceFilling(const RectFrame& parent, const Transform& t) {
    Vector2 local = XY(t.localPosition());
    // The parent's rectangle, seen from this object's origin.
    Rect r = parent.local;
    r.x -= local.x;
    r.y -= local.y;
    return ChildFrame(parent, t, local, r);
}

}  // namespace eng
