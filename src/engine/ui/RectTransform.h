#pragma once
// The rectangle of an interface object inside its parent's rectangle.
//
// The anchors (fractions of the parent's rectangle) say which part of the parent
// the object follows; the size delta is what the object adds to the span between
// its anchors; the pivot (a fraction of its own rectangle) is the point that the
// anchored position places, measured from the anchor reference point.
//
// Position has two views: the Transform's local position (the pivot relative to
// the parent's pivot) and the anchored position. They are kept as one: an object
// moved through its Transform stays where it was put; otherwise it keeps its
// anchored position when its parent's rectangle or its own anchors change. The
// draw list reconciles the two each time it lays the interface out. Local scale
// comes from the Transform and scales the rectangle about its pivot.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class GameObject;

// Where a rectangle lies: its own rectangle in its own units (relative to its
// pivot), the pivot's place on the screen and the screen pixels per own unit.
// A parent turned about the screen's normal carries its children round its
// pivot (so they lie where their Transforms' world positions say); the
// rectangles themselves stay upright.
struct RectFrame {
    Rect local;
    Vector2 pivotOnScreen;
    Vector2 unit{1, 1};
    float turn = 0;  // degrees, the object's own turn and its parents' added up
    Rect OnScreen() const {
        return Rect::FromCorners(pivotOnScreen + ScaleXY(local.min(), unit),
                                 pivotOnScreen + ScaleXY(local.max(), unit));
    }
};

class RectTransform : public UiBehaviour {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_anchorMin(Vector2 v) { Change(anchorMin_, v); }
    void set_anchorMax(Vector2 v) { Change(anchorMax_, v); }
    void set_pivot(Vector2 v) { Change(pivot_, v); }
    void set_sizeDelta(Vector2 v) { Change(sizeDelta_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Change(anchorMin_, min);
        Change(anchorMax_, max);
    }

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 p);

    // The rectangle in own units relative to the pivot, and the rectangle on the
    // screen in pixels, laid out now (an object not on a canvas has none).
    Rect rect() const;
    Rect screenRect() const;

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void RemapRefs(const RefRemap& m) override { placedUnder_.Remap(m); }

    // Lays this object out inside its parent's frame (parentId names the parent
    // object): reconciles the two views of its position, then returns its own
    // frame. Called by the draw list.
    const RectFrame& Place(const RectFrame& parent, ObjectId parentId);
    // A canvas's own rectangle is the screen's.
    void SetScreenFrame(const RectFrame& f) { frame_ = f; }
    // The frame of an object that has no RectTransform: it fills its parent.
    static RectFrame PlaceFilling(const RectFrame& parent, const Transform& t);

private:
    static void LayOutNow();
    static void Change(Vector2& field, Vector2 v) {
        field = v;
        MarkLayoutChanged();
    }

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The anchor reference point (in the parent's units) that the local position
    // was last measured against, and the local position then.
    Vector2 anchorRef_;
    Vector2 lastLocal_;
    Ref<GameObject> placedUnder_;
    bool placed_ = false;
    RectFrame frame_;
};

}  // namespace eng
