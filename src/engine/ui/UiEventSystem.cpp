#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Selectable.h"

namespace eng {
namespace {
PointerHandler* Handler(Component& c, PointerEventKind kind) {
    auto* h = dynamic_cast<PointerHandler*>(&c);
    return h && c.isActiveAndEnabled() && h->HandlesPointer(kind) ? h : nullptr;
}

InputField* FocusedField(GameObject* selected) {
    InputField* f = selected ? selected->GetComponent<InputField>() : nullptr;
    return f && f->isFocused() ? f : nullptr;
}
}  // namespace

Vector2 UiEventSystem::screenSize() {
    const Display& d = Platform::display();
    return {static_cast<float>(d.width()), static_cast<float>(d.height())};
}

const UiDrawList& UiEventSystem::Layout() {
    list_.Update(screenSize());
    return list_;
}

void UiEventSystem::AfterUpdate() {
    ReadPointer();
    ReadTouches();
    ReadKeyShortcuts();
    if (!Input::inputString().empty()) TypeText(Input::inputString());
    for (int n = Input::GetKeyPressCount(KeyCode::Backspace); n > 0; --n) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) Submit();
}

void UiEventSystem::ReadKeyShortcuts() {
    // Lifted keys first, so a key let go and pressed again is a new press.
    for (size_t i = 0; i < keyPresses_.size();) {
        if (Input::GetButton(keyPresses_[i].button)) {
            ++i;
            continue;
        }
        KeyPress done = std::move(keyPresses_[i]);
        keyPresses_.erase(keyPresses_.begin() + static_cast<std::ptrdiff_t>(i));
        GameObject* hit = RaycastTarget(done.at);
        PointerEvent up = Event(PointerEventKind::Up, done.at, hit);
        up.pressPosition = done.at;
        up.press = done.press;
        GameObject* press = done.press.get();
        if (!press) continue;
        Send(*press, up);
        // The click needs the widget still under the point, as it does for a finger.
        if ((press = done.press.get()) && hit && HandlerFor(hit, PointerEventKind::Click) == press) {
            PointerEvent click = up;
            click.kind = PointerEventKind::Click;
            Send(*press, click);
        }
    }

    if (!Input::anyKeyDown()) return;  // the widgets are looked through only when a key went down
    std::vector<std::string> pressed;  // buttons that went down, taken by their topmost widget
    auto isPressed = [&](const std::string& b) { return std::find(pressed.begin(), pressed.end(), b) != pressed.end(); };
    std::vector<std::pair<std::string, Ref<GameObject>>> due;
    const std::vector<UiNode>& nodes = Layout().nodes();
    for (size_t i = nodes.size(); i-- > 0;) {
        GameObject* go = nodes[i].object;
        auto* key = go ? go->GetComponent<KeyShortcut>() : nullptr;
        if (!key || !key->isActiveAndEnabled() || key->button.empty() || isPressed(key->button)) continue;
        if (!Input::GetButtonDown(key->button) || !ReachablePoint(*go)) continue;
        pressed.push_back(key->button);
        due.emplace_back(key->button, go);
    }
    // Pressed after the scan: a press may show, hide or move widgets.
    for (auto& [button, widget] : due)
        if (GameObject* go = widget.get())
            if (auto at = ReachablePoint(*go)) PressShortcut(button, *go, *at);
}

void UiEventSystem::PressShortcut(const std::string& button, GameObject& widget, Vector2 at) {
    GameObject* hit = RaycastTarget(at);
    GameObject* target = HandlerFor(hit, PointerEventKind::Down);
    if (!target) target = HandlerFor(hit, PointerEventKind::Click);
    keyPresses_.push_back({button, target, at});
    Log::Info("UiEventSystem: the key of \"" + button + "\" presses " + widget.name());
    if (!target) return;
    PointerEvent down = Event(PointerEventKind::Down, at, hit);
    down.pressPosition = at;
    down.press = target;
    Send(*target, down);
}

std::optional<Vector2> UiEventSystem::ReachablePoint(GameObject& go) {
    const UiDrawList& list = Layout();
    const int index = list.IndexOf(go);
    if (index < 0) return std::nullopt;
    const Vector2 at = list.nodes()[static_cast<size_t>(index)].screenRect.center();
    GameObject* hit = RaycastTarget(at);
    if (!hit || !hit->transform().IsChildOf(go.transform())) return std::nullopt;
    return at;
}

void UiEventSystem::ReadPointer() {
    Vector2 at = Input::mousePosition();
    if (source_ == Source::None && Input::GetMouseButtonDown(0)) {
        source_ = Source::Mouse;
        PointerDown(at);
    } else if (source_ == Source::Mouse) {
        if (!(Input::mouseDelta() == Vector2{})) PointerMove(at);
        if (!Input::GetMouseButton(0)) {
            source_ = Source::None;
            PointerUp(at);
        }
    }
}

void UiEventSystem::ReadTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (source_ == Source::None && t.phase == TouchPhase::Began) {
            source_ = Source::Touch;
            finger_ = t.fingerId;
            PointerDown(t.position);
        } else if (source_ == Source::Touch && t.fingerId == finger_) {
            if (t.phase == TouchPhase::Moved) PointerMove(t.position);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                source_ = Source::None;
                if (down_) EndPress(t.position, t.phase == TouchPhase::Ended);  // a cancelled touch clicks nothing
            }
        }
    }
}

GameObject* UiEventSystem::RaycastTarget(Vector2 p) {
    int i = Layout().Raycast(p);
    return i < 0 ? nullptr : list_.nodes()[i].object;
}

GameObject* UiEventSystem::HandlerFor(GameObject* from, PointerEventKind kind) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (Handler(*c, kind)) return &t->gameObject();
    return nullptr;
}

PointerEvent UiEventSystem::Event(PointerEventKind kind, Vector2 p, GameObject* hit) const {
    PointerEvent e;
    e.kind = kind;
    e.position = p;
    e.pressPosition = pressPos_;
    e.hit = hit;
    e.press = press_;
    return e;
}

// Calls fn on each enabled pointer handler of the object that accepts. Handlers
// may add or remove components meanwhile; each is reached through a checked handle.
template <class Accept, class Fn>
void UiEventSystem::ForEachHandler(GameObject& target, Accept accept, Fn fn) {
    std::vector<Ref<Component>> due;
    for (const auto& c : target.components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && accept(*h))
            due.emplace_back(c.get());
    for (const Ref<Component>& ref : due) {
        auto* h = dynamic_cast<PointerHandler*>(ref.get());
        if (!h) continue;
        try {
            fn(*h);
        } catch (const std::exception& ex) {
            Log::Error("pointer event on " + target.name() + " failed: " + ex.what());
        } catch (...) {
            Log::Error("pointer event on " + target.name() + " failed");
        }
    }
}

void UiEventSystem::Send(GameObject& target, PointerEvent& e) {
    ForEachHandler(
        target, [&](PointerHandler& h) { return h.HandlesPointer(e.kind); }, [&](PointerHandler& h) { h.OnPointer(e); });
}

void UiEventSystem::Select(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    selected_ = go;
    if (old) ForEachHandler(*old, [](PointerHandler&) { return true; }, [](PointerHandler& h) { h.OnDeselect(); });
}

void UiEventSystem::PointerDown(Vector2 p) {
    if (down_) EndPress(lastPos_, false);  // a second pointer-down without an up: the first press ends
    GameObject* hit = RaycastTarget(p);
    GameObject* target = HandlerFor(hit, PointerEventKind::Down);
    if (!target) target = HandlerFor(hit, PointerEventKind::Click);
    down_ = true;
    dragging_ = false;
    pressPos_ = lastPos_ = p;
    press_ = target;
    drag_ = HandlerFor(hit, PointerEventKind::Drag);
    Select(target && target->GetComponent<Selectable>() ? target : nullptr);
    if (target) {
        PointerEvent e = Event(PointerEventKind::Down, p, hit);
        Send(*target, e);
    } else if (!hit) {
        PressCollider(p);
    }
}

void UiEventSystem::PressCollider(Vector2 p) {
    Camera* cam = Camera::main();
    Vector2 screen = screenSize();
    if (!cam || screen.x <= 0 || screen.y <= 0) return;
    auto [origin, direction] = cam->ViewportPointToRay({p.x / screen.x, p.y / screen.y}, screen.x / screen.y);
    auto ray = Physics::Raycast(origin, direction, cam->farClipPlane);
    if (!ray || !ray->collider) return;
    GameObject* target = HandlerFor(&ray->collider->gameObject(), PointerEventKind::Down);
    if (!target) return;
    PointerEvent e = Event(PointerEventKind::Down, p, &ray->collider->gameObject());
    Send(*target, e);
}

void UiEventSystem::PointerMove(Vector2 p) {
    Vector2 delta = p - lastPos_;
    lastPos_ = p;
    GameObject* drag = drag_.get();
    if (!down_ || !drag) return;
    if (!dragging_) {
        if ((p - pressPos_).Magnitude() < kDragThreshold) return;
        dragging_ = true;
        delta = p - pressPos_;
        GameObject* press = press_.get();
        if (press && press != drag) {
            // The drag takes the pointer over: the press ends without a click.
            PointerEvent up = Event(PointerEventKind::Up, p, RaycastTarget(p));
            Send(*press, up);
            press_.Reset();
        }
    }
    PointerEvent e = Event(PointerEventKind::Drag, p, RaycastTarget(p));
    e.delta = delta;
    if ((drag = drag_.get())) Send(*drag, e);
}

void UiEventSystem::PointerUp(Vector2 p) {
    if (down_) EndPress(p, true);
}

void UiEventSystem::EndPress(Vector2 p, bool allowClick) {
    GameObject* hit = RaycastTarget(p);
    Ref<GameObject> clickTarget = allowClick ? HandlerFor(hit, PointerEventKind::Click) : nullptr;
    PointerEvent up = Event(PointerEventKind::Up, p, hit);
    down_ = false;
    dragging_ = false;
    drag_.Reset();
    if (GameObject* press = press_.get()) Send(*press, up);
    GameObject* press = press_.get();
    if (press && clickTarget == press) {
        PointerEvent click = Event(PointerEventKind::Click, p, up.hit.get());
        Send(*press, click);
    }
    press_.Reset();
}

void UiEventSystem::TypeText(std::string_view text) {
    if (InputField* f = FocusedField(selected_.get())) f->AppendText(text);
}

void UiEventSystem::Backspace() {
    if (InputField* f = FocusedField(selected_.get())) f->Backspace();
}

void UiEventSystem::Submit() {
    if (InputField* f = FocusedField(selected_.get())) f->DeactivateInputField();
}

}  // namespace eng
