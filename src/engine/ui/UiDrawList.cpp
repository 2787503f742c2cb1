#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace eng {
namespace {
template <class T>
T* EnabledComponent(const GameObject& go) {
    for (T* c : go.GetComponents<T>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Drawn(const GameObject& go) { return go.activeSelf() && !go.isDestroying(); }

bool FiltersAccept(const GameObject& go, Vector2 p) {
    for (const auto& c : go.components())
        if (auto* f = dynamic_cast<const RaycastFilter*>(c.get()); f && c->isActiveAndEnabled())
            if (!f->IsRaycastLocationValid(p)) return false;
    return true;
}
}  // namespace

void UiDrawList::Update(Vector2 screenSize) {
    if (version_ != UiBehaviour::structureVersion() || !Relayout(screenSize)) {
        Rebuild();
        Relayout(screenSize);
    }
}

void UiDrawList::Rebuild() {
    version_ = UiBehaviour::structureVersion();
    nodes_.clear();
    canvasNodes_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::Enabled()) {
        const Transform* up = c->transform().parent();
        if (!up || !up->gameObject().GetComponentInParent<Canvas>()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    for (Canvas* c : roots) {
        canvasNodes_.push_back(static_cast<int>(nodes_.size()));
        Collect(c->gameObject(), -1);
        nodes_[canvasNodes_.back()].canvas = c;
    }
}

void UiDrawList::Collect(GameObject& go, int parent) {
    int me = static_cast<int>(nodes_.size());
    UiNode n;
    n.object = &go;
    n.rect = EnabledComponent<RectTransform>(go);
    n.graphic = EnabledComponent<Graphic>(go);
    n.group = EnabledComponent<CanvasGroup>(go);
    n.parent = parent;
    nodes_.push_back(n);
    for (Transform* child : go.transform().children())
        if (Drawn(child->gameObject())) Collect(child->gameObject(), me);
}

bool UiDrawList::Relayout(Vector2 screen) {
    size_t next = 0;
    for (int ci : canvasNodes_) {
        if (static_cast<size_t>(ci) != next) return false;
        UiNode& n = nodes_[next++];
        n.frame = n.canvas->ScreenFrame(screen);
        if (n.rect) n.rect->SetScreenFrame(n.frame);
        // The canvas's Transform maps its units to screen pixels, so world
        // positions of interface objects are screen positions.
        Transform& t = n.object->transform();
        Vector3 centre{n.frame.pivotOnScreen.x, n.frame.pivotOnScreen.y, 0};
        Vector3 scale{n.frame.unit.x, n.frame.unit.y, n.frame.unit.x};
        if (t.position() != centre) t.set_position(centre);
        if (t.localScale() != scale) t.set_localScale(scale);
        n.screenRect = n.frame.OnScreen();
        n.alpha = n.group ? n.group->alpha() : 1;
        n.blocksRaycasts = !n.group || n.group->blocksRaycasts();
        if (!Walk(*n.object, ci, next)) return false;
    }
    return next == nodes_.size();
}

bool UiDrawList::Walk(GameObject& go, int index, size_t& next) {
    for (Transform* child : go.transform().children()) {
        GameObject& g = child->gameObject();
        if (!Drawn(g)) continue;
        if (next >= nodes_.size() || nodes_[next].object != &g || nodes_[next].parent != index) return false;
        int me = static_cast<int>(next++);
        Lay(nodes_[me], nodes_[index]);
        if (!Walk(g, me, next)) return false;
    }
    return true;
}

void UiDrawList::Lay(UiNode& n, const UiNode& parent) {
    n.frame = n.rect ? n.rect->Place(parent.frame) : RectTransform::PlaceFilling(parent.frame, n.object->transform());
    n.screenRect = n.frame.OnScreen();
    n.alpha = parent.alpha * (n.group ? n.group->alpha() : 1);
    n.blocksRaycasts = parent.blocksRaycasts && (!n.group || n.group->blocksRaycasts());
}

int UiDrawList::IndexOf(const GameObject& go) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].object == &go) return static_cast<int>(i);
    return -1;
}

int UiDrawList::Raycast(Vector2 p) const {
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[i];
        if (!n.graphic || !n.blocksRaycasts || !n.graphic->raycastTarget() || !n.screenRect.Contains(p)) continue;
        if (FiltersAccept(*n.object, p)) return i;
    }
    return -1;
}

}  // namespace eng
