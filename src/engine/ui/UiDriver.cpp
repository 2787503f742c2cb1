/*
 * Drives the interface by object path, as a player's pointer would, and reports success as a bool.
 * Each call builds an Action, whose Reach finds the target, lays out the interface and checks that
 * the target's centre can be hit. Only then are pointer events sent or a widget's value set. A
 * failure is logged with its reason and returns false.
 */
#include "engine/ui/UiDriver.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"

namespace eng {
namespace {
// Like GameObject::Find, but also finds inactive objects, to say why one cannot be used.
GameObject* FindAny(std::string_view path) {
    GameObject* found = nullptr;
    size_t slash = path.find('/');
    // A bare name is looked for among all live objects, and the first match is kept.
    if (slash == std::string_view::npos) {
        World::Current().ForEachLiveObject(
            [&](GameObject& g) {
                if (!found && g.name() == path) found = &g;
            },
            true);
        return found;
    }
    // With a slash, "Menu/Play/Icon" is split into the root "Menu" and "Play/Icon", which is
    // searched for beneath it.
    for (Scene* s : World::Current().loadedScenes())
        for (GameObject* r : s->roots())
            if (!found && !r->isDestroying() && r->name() == path.substr(0, slash))
                if (Transform* t = r->transform().Find(path.substr(slash + 1))) found = &t->gameObject();
    return found;
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    // Climbs to the root, putting each parent in front: Icon, Play/Icon, Menu/Play/Icon.
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

std::string At(Vector2 p) {
    char buf[64];
    // Rounded to whole pixels, with a leading space so it can be appended to a message: (12.6,
    // 40.2) gives " at (13, 40)".
    std::snprintf(buf, sizeof buf, " at (%.0f, %.0f)", p.x, p.y);
    return buf;
}

UiEventSystem& Events() { return *World::Current().GetSystem<UiEventSystem>(); }

// One driver action on one target: finds it, checks that a pointer at its centre
// reaches it, and logs why not.
class Action {
public:
    // Keeps a view of the path, so the caller's string must outlive the action.
    Action(const char* name, std::string_view path) : name_(name), path_(path) {}

    // The target and the point to press, or nullptr (logged).
    GameObject* Reach() {
        GameObject* go = GameObject::Find(path_);
        if (!go) return Fail(FindAny(path_) ? "the object is inactive" : "no such object");
        // The index below belongs to this list as laid out now, and is used before anything can
        // rebuild it.
        const UiDrawList& list = Events().Layout();
        int index = list.IndexOf(*go);
        if (index < 0) return Fail("the object is not on an enabled canvas");
        auto* widget = go->GetComponent<Selectable>();
        // Applies only to objects with a Selectable; others just need to be reachable by the
        // pointer.
        if (widget && !widget->IsInteractable()) return Fail("not interactable");
        point_ = list.nodes()[index].screenRect.center();
        GameObject* hit = Events().RaycastTarget(point_);
        if (!hit) return Fail("nothing takes the pointer" + At(point_));
        // A hit on a descendant counts as reaching the target, such as a label on top of its
        // button.
        if (!hit->transform().IsChildOf(go->transform())) return Fail("covered by " + PathOf(*hit) + At(point_));
        return go;
    }
    // Returns a null pointer so that Reach can return it directly and the bool functions get false
    // from it.
    GameObject* Fail(const std::string& why) const {
        Log::Warning(std::string(name_) + " " + std::string(path_) + ": " + why);
        return nullptr;
    }
    Vector2 point() const { return point_; }

private:
    const char* name_;
    std::string_view path_;
    Vector2 point_;
};
}  // namespace

bool UiDriver::Press(std::string_view path) {
    Action a("Press", path);
    if (!a.Reach()) return false;
    // The pointer stays down after this call, until a Release or another pointer-up.
    Events().PointerDown(a.point());
    return true;
}

bool UiDriver::Release(std::string_view path) {
    Action a("Release", path);
    // Checked before Reach, so a missing press is the reason logged even if the target cannot be
    // reached either.
    if (!Events().isPointerDown()) return a.Fail("the pointer is not pressed");
    if (!a.Reach()) return false;
    Events().PointerUp(a.point());
    return true;
}

bool UiDriver::Click(std::string_view path) {
    Action a("Click", path);
    if (!a.Reach()) return false;
    Events().PointerDown(a.point());
    Events().PointerUp(a.point());
    return true;
}

bool UiDriver::SetSlider(std::string_view path, float value) {
    Action a("SetSlider", path);
    GameObject* go = a.Reach();
    if (!go) return false;
    auto* slider = go->GetComponent<Slider>();
    if (!slider) return a.Fail("has no Slider");
    // Set in the slider's own units rather than by dragging, so it is clamped and listeners are
    // told: in a range of 0 to 10, 12 becomes 10.
    slider->set_value(value);
    return true;
}

bool UiDriver::EndEdit(std::string_view path, std::string_view text) {
    Action a("EndEdit", path);
    GameObject* go = a.Reach();
    if (!go) return false;
    auto* field = go->GetComponent<InputField>();
    if (!field) return a.Fail("has no InputField");
    // A full click gives the field the focus the way a player would; without that focus the edit
    // is refused below.
    Events().PointerDown(a.point());
    Events().PointerUp(a.point());
    if (!field->isFocused()) return a.Fail("the field did not take the focus");
    // The text goes in while the field is still being edited, before the edit is ended.
    field->set_text(text);
    field->DeactivateInputField();
    return true;
}

}  // namespace eng
