/*
 * Scrolls by moving the content's Transform, whose local position is the only record of how far
 * the view has scrolled. Bounds brings content and view into the same units; the normalized
 * getter, its setter and dragging all work from these two rectangles. The setter and dragging then
 * pass a difference to MoveContent, which needs content_ to be set and so is called only after
 * Bounds succeeds.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"

namespace eng {

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewport_.get();
    return v ? v : GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentRect, Rect& view) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    // Comes before the local position is read, because this call runs a layout, which may shift
    // the content.
    view = v->rect();
    Vector3 pos = c->transform().localPosition();
    Vector3 scale = c->transform().localScale();
    Rect r = c->rect();
    // The local position is relative to the parent's pivot, as is the view, so the two compare
    // directly when the content is the viewport's child. FromCorners copes with a negative scale.
    contentRect = Rect::FromCorners({pos.x + r.x * scale.x, pos.y + r.y * scale.y},
                                    {pos.x + (r.x + r.width) * scale.x, pos.y + (r.y + r.height) * scale.y});
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return {};
    auto along = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        float hidden = contentSize - viewSize;
        // Content 300 wide from -150 in a view 100 wide from -50 hides 200 and gives 100 / 200 =
        // 0.5. Content that fits gives 0.
        return hidden > 0 ? std::clamp((viewMin - contentMin) / hidden, 0.0f, 1.0f) : 0.0f;
    };
    return {along(c.x, c.width, v.x, v.width), along(c.y, c.height, v.y, v.height)};
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    auto shift = [](float target, float contentMin, float contentSize, float viewMin, float viewSize) {
        float hidden = contentSize - viewSize;
        if (!(hidden > 0) || !std::isfinite(target)) return 0.0f;  // content that fits does not scroll
        // The inverse of the getter: with 200 hidden, a target of 1 puts the content's min edge
        // 200 before the view's.
        return (viewMin - std::clamp(target, 0.0f, 1.0f) * hidden) - contentMin;
    };
    MoveContent({shift(p.x, c.x, c.width, v.x, v.width), shift(p.y, c.y, c.height, v.y, v.height)});
}

void ScrollRect::MoveContent(Vector2 delta) {
    Transform& t = content_->transform();
    Vector3 lp = t.localPosition();
    t.set_localPosition({lp.x + delta.x, lp.y + delta.y, lp.z});
}

void ScrollRect::OnPointer(PointerEvent& e) {
    Rect c, v;
    RectTransform* vp = viewport();
    if (e.kind != PointerEventKind::Drag || !Bounds(c, v)) return;
    Rect onScreen = vp->screenRect();
    // Both sizes are divisors in the next step.
    if (!(onScreen.width > 0) || !(onScreen.height > 0)) return;
    // Screen pixels become viewport units: a drag of 10 pixels over a view 100 units wide that
    // covers 200 pixels moves the content by 5.
    Vector2 units{e.delta.x * v.width / onScreen.width, e.delta.y * v.height / onScreen.height};
    // A disabled axis ignores the drag, though the clamp below still pulls content that lies out
    // of bounds back in.
    if (!horizontal_) units.x = 0;
    if (!vertical_) units.y = 0;
    // Move, then pull back inside the bounds.
    auto clamp = [](float move, float contentMin, float contentSize, float viewMin, float viewSize) {
        float hidden = contentSize - viewSize;
        if (!(hidden > 0)) return 0.0f;
        float lo = viewMin - hidden, hi = viewMin;  // where the content's min edge may go
        // With 200 hidden and the view's min at 0, the edge may lie from -200 to 0: at -190, a
        // move of -30 is cut to -10.
        return std::clamp(contentMin + move, lo, hi) - contentMin;
    };
    MoveContent({clamp(units.x, c.x, c.width, v.x, v.width), clamp(units.y, c.y, c.height, v.y, v.height)});
}

void ScrollRect::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "content", content_);
    ctx.BindComponent(data, "viewport", viewport_);
    horizontal_ = jsonread::Bool(data, "horizontal", horizontal_);
    vertical_ = jsonread::Bool(data, "vertical", vertical_);
}

void ScrollRect::RemapRefs(const RefRemap& m) {
    content_.Remap(m);
    viewport_.Remap(m);
}

}  // namespace eng
