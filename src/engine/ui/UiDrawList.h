#pragma once
// Every interface object on an enabled canvas, in draw order, laid out on the
// screen. Canvases come by sort order; inside a canvas a parent draws before its
// children and earlier siblings before later ones, so the last node that lies
// under a point is the one on top. The frontend draws from this list and the
// event system hit-tests against it.
//
// The list is a cache of the live hierarchy. Update() rebuilds it when an
// interface component was enabled or disabled, checks it against the objects when
// anything moved in the tree, and lays it out again when any pose, interface
// setting or the screen changed; when nothing changed it costs nothing.
#include <cstdint>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;

struct UiNode {
    GameObject* object = nullptr;
    ObjectId id;                    // the object's, to name it without reaching it
    RectTransform* rect = nullptr;  // none: the object fills its parent
    Graphic* graphic = nullptr;     // the enabled graphic, if any
    CanvasGroup* group = nullptr;   // the enabled canvas group, if any
    Canvas* canvas = nullptr;       // set on a canvas's own node
    int parent = -1;                // index of the parent's node; -1 for a canvas
    // Laid out by Update():
    RectFrame frame;
    Rect screenRect;
    float alpha = 1;            // product of the canvas groups on the way down
    bool blocksRaycasts = true;  // no canvas group on the way down lets the pointer through
};

class UiDrawList {
public:
    void Update(Vector2 screenSize);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    // The node of an object, or -1 when it is not drawn.
    int IndexOf(const GameObject& go) const;
    // The topmost node that takes the pointer at a screen point, or -1.
    int Raycast(Vector2 screenPoint) const;

private:
    void Rebuild();
    void Collect(GameObject& go, int parent);
    // Whether the list still mirrors the live hierarchy.
    bool Matches() const;
    bool Matches(const GameObject& go, int index, size_t& next) const;
    void Relayout(Vector2 screenSize);
    void LayCanvas(UiNode& n, Vector2 screenSize);
    static void Lay(UiNode& n, const UiNode& parent);

    std::vector<UiNode> nodes_;
    std::vector<int> canvasNodes_;
    // What the list was built and laid out from.
    uint64_t structure_ = 0, hierarchy_ = 0, pose_ = 0, layout_ = 0;
    Vector2 screen_;
};

}  // namespace eng
