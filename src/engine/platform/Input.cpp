#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// One key or mouse button. At most one change per frame, so the state before the
// frame is held XOR changed.
struct Control {
    bool held = false, down = false, up = false;
    bool changed() const { return down || up; }
    bool heldBefore() const { return held != changed(); }
};

enum class EventType { Key, MouseButton, TouchBegin, TouchMove, TouchEnd, TouchCancel };

struct Event {
    EventType type;
    int id;  // key code, mouse button or finger id
    bool down = false;
    Vector2 position;
};

struct State {
    std::array<Control, KeyCodeCount> keys{};
    std::array<int, KeyCodeCount> presses{}, pendingPresses{};
    std::array<Control, Input::MouseButtonCount> mouse{};
    Vector2 pointer, pointerDelta, pendingPointer;
    Vector2 scroll, pendingScroll;
    std::vector<Touch> touches;
    std::string text, pendingText;
    std::vector<Event> queue;
    InputMap map = InputMap::Default();
    std::set<std::string> warned;
};

State& state() {
    static State s;
    return s;
}

void WarnOnce(const std::string& key, const std::string& text) {
    if (state().warned.insert(key).second) Log::Warning(text);
}

bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
bool ValidMouseButton(int b) { return b >= 0 && b < Input::MouseButtonCount; }

const Control* KeyControl(KeyCode key) {
    return ValidKey(key) ? &state().keys[static_cast<size_t>(key)] : nullptr;
}
const Control* MouseControl(int button) { return ValidMouseButton(button) ? &state().mouse[button] : nullptr; }

const Control* NamedKey(std::string_view name) {
    auto key = KeyFromName(name);
    if (!key) {
        WarnOnce("key:" + std::string(name), "Input: unknown key name \"" + std::string(name) + "\"");
        return nullptr;
    }
    return KeyControl(*key);
}

const ButtonBinding* FindButton(std::string_view name) {
    const ButtonBinding* b = state().map.FindButton(name);
    if (!b) WarnOnce("button:" + std::string(name), "Input: no button named \"" + std::string(name) + "\"");
    return b;
}

// Whether any control of the button is held now and whether any was before the frame.
std::pair<bool, bool> ButtonNowAndBefore(std::string_view name) {
    const ButtonBinding* b = FindButton(name);
    if (!b) return {false, false};
    bool now = false, before = false;
    auto take = [&](const Control* c) {
        if (!c) return;
        now |= c->held;
        before |= c->heldBefore();
    };
    for (KeyCode k : b->keys) take(KeyControl(k));
    take(MouseControl(b->mouseButton));
    return {now, before};
}

bool AnyHeld(const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Input::GetKey(k); });
}

// Applies a press or release; false when this control already changed this frame.
bool ApplyPress(Control& c, bool down) {
    if (c.held == down) return true;  // a repeat changes nothing
    if (c.changed()) return false;
    c.held = down;
    (down ? c.down : c.up) = true;
    return true;
}

std::vector<Touch>::iterator FindTouch(int fingerId) {
    auto& touches = state().touches;
    return std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
}

bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void WarnNoFinger(const Event& e, const char* what) {
    Log::Warning("Input: finger " + std::to_string(e.id) + " is not down; its " + what + " is ignored");
}

// Applies a finger event; false when it must wait for the next frame (a finger
// that went down this frame is seen down before it is seen lifted, and a finger
// lifted this frame is seen lifted before it goes down again).
bool ApplyTouch(const Event& e) {
    auto it = FindTouch(e.id);
    const bool present = it != state().touches.end();
    switch (e.type) {
        case EventType::TouchBegin:
            if (present && Finished(*it)) return false;
            if (present) {
                Log::Warning("Input: finger " + std::to_string(e.id) + " is already down; the new touch is ignored");
                return true;
            }
            state().touches.push_back({e.id, e.position, {}, TouchPhase::Began});
            return true;
        case EventType::TouchMove:
            if (!present || Finished(*it)) {
                WarnNoFinger(e, "move");
                return true;
            }
            if (it->phase != TouchPhase::Began) {
                it->deltaPosition = it->deltaPosition + (e.position - it->position);
                it->phase = TouchPhase::Moved;
            }
            it->position = e.position;
            return true;
        default:  // TouchEnd, TouchCancel
            if (!present || Finished(*it)) {
                WarnNoFinger(e, "release");
                return true;
            }
            if (it->phase == TouchPhase::Began) return false;
            it->phase = e.type == EventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
}

bool Apply(const Event& e) {
    State& s = state();
    switch (e.type) {
        case EventType::Key: return ApplyPress(s.keys[static_cast<size_t>(e.id)], e.down);
        case EventType::MouseButton: return ApplyPress(s.mouse[static_cast<size_t>(e.id)], e.down);
        default: return ApplyTouch(e);
    }
}

// Keys, mouse buttons and fingers are separate controls even with equal ids.
std::pair<int, int> ControlOf(const Event& e) {
    const int kind = e.type == EventType::Key ? 0 : (e.type == EventType::MouseButton ? 1 : 2);
    return {kind, e.id};
}

}  // namespace

bool Input::GetKey(KeyCode key) { return KeyControl(key) && KeyControl(key)->held; }
bool Input::GetKeyDown(KeyCode key) { return KeyControl(key) && KeyControl(key)->down; }
bool Input::GetKeyUp(KeyCode key) { return KeyControl(key) && KeyControl(key)->up; }
bool Input::GetKey(std::string_view name) { return NamedKey(name) && NamedKey(name)->held; }
bool Input::GetKeyDown(std::string_view name) { return NamedKey(name) && NamedKey(name)->down; }
bool Input::GetKeyUp(std::string_view name) { return NamedKey(name) && NamedKey(name)->up; }

int Input::GetKeyPressCount(KeyCode key) {
    return ValidKey(key) ? state().presses[static_cast<size_t>(key)] : 0;
}

bool Input::anyKey() {
    const State& s = state();
    auto held = [](const Control& c) { return c.held; };
    return std::any_of(s.keys.begin(), s.keys.end(), held) || std::any_of(s.mouse.begin(), s.mouse.end(), held);
}

bool Input::anyKeyDown() {
    const State& s = state();
    auto down = [](const Control& c) { return c.down; };
    return std::any_of(s.keys.begin(), s.keys.end(), down) || std::any_of(s.mouse.begin(), s.mouse.end(), down);
}

bool Input::GetButton(std::string_view name) { return ButtonNowAndBefore(name).first; }
bool Input::GetButtonDown(std::string_view name) {
    auto [now, before] = ButtonNowAndBefore(name);
    return now && !before;
}
bool Input::GetButtonUp(std::string_view name) {
    auto [now, before] = ButtonNowAndBefore(name);
    return !now && before;
}

float Input::GetAxisRaw(std::string_view name) {
    const State& s = state();
    const AxisBinding* a = s.map.FindAxis(name);
    if (!a) {
        WarnOnce("axis:" + std::string(name), "Input: no axis named \"" + std::string(name) + "\"");
        return 0;
    }
    switch (a->source) {
        case AxisBinding::Source::PointerX: return s.pointerDelta.x * a->scale;
        case AxisBinding::Source::PointerY: return s.pointerDelta.y * a->scale;
        case AxisBinding::Source::Wheel: return s.scroll.y * a->scale;
        case AxisBinding::Source::Keys: break;
    }
    return (AnyHeld(a->positive) ? 1.0f : 0.0f) - (AnyHeld(a->negative) ? 1.0f : 0.0f);
}

float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

void Input::DefineButton(std::string name, ButtonBinding binding) {
    state().map.DefineButton(std::move(name), std::move(binding));
}
void Input::DefineAxis(std::string name, AxisBinding binding) {
    state().map.DefineAxis(std::move(name), std::move(binding));
}

Vector2 Input::mousePosition() { return state().pointer; }
Vector2 Input::mouseDelta() { return state().pointerDelta; }
Vector2 Input::mouseScrollDelta() { return state().scroll; }
bool Input::GetMouseButton(int button) { return MouseControl(button) && MouseControl(button)->held; }
bool Input::GetMouseButtonDown(int button) { return MouseControl(button) && MouseControl(button)->down; }
bool Input::GetMouseButtonUp(int button) { return MouseControl(button) && MouseControl(button)->up; }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input: no touch at index " + std::to_string(index) + " (" + std::to_string(touches.size()) +
                     " touches)");
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

const std::string& Input::inputString() { return state().text; }

namespace {
bool CheckKey(KeyCode key) {
    if (ValidKey(key)) return true;
    Log::Warning("Input: key code " + std::to_string(static_cast<int>(key)) + " is not a key; ignored");
    return false;
}
}  // namespace

void Input::SetKey(KeyCode key, bool down) {
    if (!CheckKey(key)) return;
    if (down) ++state().pendingPresses[static_cast<size_t>(key)];
    state().queue.push_back({EventType::Key, static_cast<int>(key), down, {}});
}

void Input::RepeatKey(KeyCode key) {
    if (CheckKey(key)) ++state().pendingPresses[static_cast<size_t>(key)];
}

void Input::SetMouseButton(int button, bool down) {
    if (!ValidMouseButton(button)) {
        Log::Warning("Input: mouse button " + std::to_string(button) + " is not 0, 1 or 2; ignored");
        return;
    }
    state().queue.push_back({EventType::MouseButton, button, down, {}});
}

void Input::SetPointer(Vector2 position) { state().pendingPointer = position; }
void Input::AddScroll(Vector2 notches) { state().pendingScroll = state().pendingScroll + notches; }
void Input::AddTouch(int fingerId, Vector2 position) {
    state().queue.push_back({EventType::TouchBegin, fingerId, false, position});
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    state().queue.push_back({EventType::TouchMove, fingerId, false, position});
}
void Input::EndTouch(int fingerId) { state().queue.push_back({EventType::TouchEnd, fingerId, false, {}}); }
void Input::CancelTouch(int fingerId) { state().queue.push_back({EventType::TouchCancel, fingerId, false, {}}); }
void Input::AddText(std::string_view utf8) { state().pendingText.append(utf8); }

void Input::BeginFrame() {
    State& s = state();
    for (Control& c : s.keys) c.down = c.up = false;
    for (Control& c : s.mouse) c.down = c.up = false;
    std::erase_if(s.touches, Finished);
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.presses = std::exchange(s.pendingPresses, {});
    s.text = std::exchange(s.pendingText, {});
    s.scroll = std::exchange(s.pendingScroll, {});
    s.pointerDelta = s.pendingPointer - s.pointer;
    s.pointer = s.pendingPointer;

    // Apply the queue in order; once a control has to wait, its later events wait
    // behind it so their order is kept.
    std::vector<Event> waiting;
    std::set<std::pair<int, int>> blocked;
    for (const Event& e : s.queue) {
        const auto control = ControlOf(e);
        if (blocked.count(control) || !Apply(e)) {
            blocked.insert(control);
            waiting.push_back(e);
        }
    }
    s.queue = std::move(waiting);
}

void Input::Reset() { state() = State{}; }

}  // namespace eng
