/*
 * Flattens the canvases' object trees into one array, parents before children, and keeps it in
 * step with the live objects by comparing change counters. Update first decides whether the array
 * must be rebuilt, then whether it must be laid out again. Layout runs forward through the array
 * so that each node can build on its parent's result, and hit tests run backward so that the
 * topmost node is met first.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace eng {
namespace {
// Looks at the object's own flag only; an inactive ancestor has already stopped the walk above it.
bool Drawn(const GameObject& go) { return go.activeSelf() && !go.isDestroying(); }

// One refusal by an enabled filter is enough; an object without filters accepts every point.
bool FiltersAccept(const GameObject& go, Vector2 p) {
    for (const auto& c : go.components())
        if (auto* f = dynamic_cast<const RaycastFilter*>(c.get()); f && c->isActiveAndEnabled())
            if (!f->IsRaycastLocationValid(p)) return false;
    return true;
}
}  // namespace

void UiDrawList::Update(Vector2 screenSize) {
    bool rebuilt = false;
    // The hierarchy counter also moves for objects outside the interface, so a change there only
    // leads to a comparison, and to a rebuild if that fails.
    if (structure_ != UiBehaviour::structureVersion() || (hierarchy_ != Transform::hierarchyChanges() && !Matches())) {
        Rebuild();
        rebuilt = true;
    }
    hierarchy_ = Transform::hierarchyChanges();
    if (rebuilt || pose_ != Transform::poseChanges() || layout_ != UiBehaviour::layoutVersion() ||
        screen_ != screenSize) {
        Relayout(screenSize);
        // Laying out may itself move objects; those moves are part of this layout.
        pose_ = Transform::poseChanges();
        layout_ = UiBehaviour::layoutVersion();
        screen_ = screenSize;
    }
}

void UiDrawList::Rebuild() {
    structure_ = UiBehaviour::structureVersion();
    nodes_.clear();
    canvasNodes_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::Enabled()) {
        // The search starts at the parent so that a canvas does not find itself. A canvas nested
        // in another is no root; it is collected as an ordinary node of the outer one.
        const Transform* up = c->transform().parent();
        if (!up || !up->gameObject().GetComponentInParent<Canvas>()) roots.push_back(c);
    }
    // Stable, so canvases with equal sort order keep the order in which Enabled() lists them.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    for (Canvas* c : roots) {
        canvasNodes_.push_back(static_cast<int>(nodes_.size()));
        Collect(c->gameObject(), -1);
        // Reached by index after Collect, because growing the array may have moved the nodes.
        nodes_[canvasNodes_.back()].canvas = c;
    }
}

void UiDrawList::Collect(GameObject& go, int parent) {
    int me = static_cast<int>(nodes_.size());
    UiNode n;
    n.object = &go;
    n.id = go.Id();
    n.parent = parent;
    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        // The first enabled component of each kind wins; later ones on the same object are
        // ignored.
        if (!n.rect) n.rect = dynamic_cast<RectTransform*>(c.get());
        if (!n.graphic) n.graphic = dynamic_cast<Graphic*>(c.get());
        if (!n.group) n.group = dynamic_cast<CanvasGroup*>(c.get());
    }
    // Added before its children, so a parent's index is lower than theirs. A canvas with children
    // A and C, where A holds B, gives canvas 0, A 1, B 2, C 3, with parents -1, 0, 1, 0.
    nodes_.push_back(n);
    for (Transform* child : go.transform().children())
        if (Drawn(child->gameObject())) Collect(child->gameObject(), me);
}

// Walks the live tree in the order Collect used, with next counting the nodes confirmed so far. If
// the last of four objects is gone, the walk ends at 3 and the final comparison fails.
bool UiDrawList::Matches() const {
    size_t next = 0;
    for (int ci : canvasNodes_) {
        if (static_cast<size_t>(ci) != next++) return false;
        if (!Matches(*nodes_[ci].object, ci, next)) return false;
    }
    return next == nodes_.size();
}

// Compares only pointer values: a node is used only after its object is found
// alive in the hierarchy at the same place.
bool UiDrawList::Matches(const GameObject& go, int index, size_t& next) const {
    for (const Transform* child : go.transform().children()) {
        const GameObject& g = child->gameObject();
        if (!Drawn(g)) continue;
        if (next >= nodes_.size() || nodes_[next].object != &g || nodes_[next].parent != index) return false;
        // The child's index is taken before next advances; next is a reference, so the recursive
        // call already starts at the node after the child.
        if (!Matches(g, static_cast<int>(next++), next)) return false;
    }
    return true;
}

void UiDrawList::Relayout(Vector2 screen) {
    // Array order guarantees that the parent's frame, alpha and raycast flag are fresh when a
    // child reads them.
    for (UiNode& n : nodes_) {
        if (n.parent < 0)
            LayCanvas(n, screen);
        else
            Lay(n, nodes_[n.parent]);
    }
}

void UiDrawList::LayCanvas(UiNode& n, Vector2 screen) {
    n.frame = n.canvas->ScreenFrame(screen);
    if (n.rect) n.rect->SetScreenFrame(n.frame);
    // The canvas's Transform maps its units to screen pixels, so world positions
    // of interface objects are screen positions.
    Transform& t = n.object->transform();
    Vector3 centre{n.frame.pivotOnScreen.x, n.frame.pivotOnScreen.y, 0};
    Vector3 scale{n.frame.unit.x, n.frame.unit.y, n.frame.unit.x};
    // Position and scale are written only when they differ, so an unchanged canvas is not moved
    // again.
    if (t.position() != centre) t.set_position(centre);
    if (t.localScale() != scale) t.set_localScale(scale);
    n.screenRect = n.frame.OnScreen();
    n.alpha = n.group ? n.group->alpha() : 1;
    n.blocksRaycasts = !n.group || n.group->blocksRaycasts();
}

void UiDrawList::Lay(UiNode& n, const UiNode& parent) {
    if (n.rect)
        n.frame = n.rect->Place(parent.frame, parent.id);
    else
        n.frame = RectTransform::PlaceFilling(parent.frame, n.object->transform());
    n.screenRect = n.frame.OnScreen();
    // Groups multiply: 0.5 inside 0.5 gives 0.25. The raycast flag below can only be switched off
    // on the way down, never back on.
    n.alpha = parent.alpha * (n.group ? n.group->alpha() : 1);
    n.blocksRaycasts = parent.blocksRaycasts && (!n.group || n.group->blocksRaycasts());
}

int UiDrawList::IndexOf(const GameObject& go) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].object == &go) return static_cast<int>(i);
    return -1;
}

int UiDrawList::Raycast(Vector2 p) const {
    // Backward through draw order, so the first node that accepts is the one on top.
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[i];
        // Alpha plays no part here, so a fully transparent graphic can still take the pointer.
        // When a filter refuses the point, the search goes on to the nodes beneath.
        if (!n.graphic || !n.blocksRaycasts || !n.screenRect.Contains(p) || !n.graphic->raycastTarget()) continue;
        if (FiltersAccept(*n.object, p)) return i;
    }
    return -1;
}

}  // namespace eng
