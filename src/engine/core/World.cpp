/*
 * Runs the frame loop and owns the life of objects, components, routines and delayed calls. Tick
 * advances the clocks, runs the due fixed steps, then starts, updates, routines, delayed calls and
 * late updates, and ends by freeing what was destroyed. Callbacks may change almost anything while
 * a list is being walked, so removal is mostly a mark or a null entry, additions wait in side
 * lists, and memory is held in a graveyard until FlushDestroyed. The Time functions at the end
 * read the clock of the current world.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/SpriteAtlases.h"
#include "engine/ui/UiEventSystem.h"

namespace eng {
namespace {
// Set by the constructor and cleared by the destructor only if it still points to that world, so
// an older world going away does not unset a newer one.
World* g_current = nullptr;

template <class F>
void Guarded(const Component& c, const char* what, F&& f) {
    Guarded(c.gameObject().name(), what, std::forward<F>(f));
}
}  // namespace

World::World() {
    if (g_current) Log::Error("a second World was created; the first one is no longer current");
    g_current = this;
    Input::Reset();  // a new world starts with nothing held
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    assets_ = std::make_unique<Scene>("Assets");
    assets_->loaded_ = false;
    active_ = std::make_unique<Scene>("Untitled");
    RegisterEngineComponents();
    // The order of these calls is the order in which systems run in each phase; the destructor
    // removes them from the back.
    assetsSys_ = &AddSystem(std::make_unique<Assets>());
    sceneSys_ = &AddSystem(std::make_unique<SceneManager>());
    AddSystem(std::make_unique<PhysicsWorld>());
    AddSystem(std::make_unique<AnimationSystem>());
    AddSystem(std::make_unique<TweenSystem>());
    AddSystem(std::make_unique<AudioSystem>());
    AddSystem(std::make_unique<UiEventSystem>());
    AddSystem(std::make_unique<SpriteAtlases>());
}

// Quit callbacks run first, while every object still exists. Objects are then torn down, routine
// frames destroyed, and memory and systems released. g_current is cleared last, so callbacks on
// the way can still reach this world.
World::~World() {
    ForEachLiveObject(
        [](GameObject& g) {
            for (size_t i = 0; i < g.components_.size(); ++i) {
                Component& c = *g.components_[i];
                if (!c.destroyed_ && c.activeAndEnabled_) Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
            }
        },
        false);
    for (Scene* s : {active_.get(), persistent_.get(), assets_.get()}) {
        // A copy, because TearDown removes each root from roots_.
        auto roots = s->roots_;
        for (GameObject* r : roots) TearDown(*r);
    }
    for (auto& e : routines_) FinishRoutine(*e.state);
    for (auto& e : newRoutines_) FinishRoutine(*e.state);
    routines_.clear();
    newRoutines_.clear();
    graveyard_.clear();
    while (!systems_.empty()) systems_.pop_back();
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    if (!g_current) {
        // Engine calls need a world; make one rather than crash (the game and tests create their own).
        Log::Error("no World exists; creating one");
        return *new World();
    }
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

std::vector<Scene*> World::loadedScenes() { return {active_.get(), persistent_.get()}; }

// ---------------------------------------------------------------- main loop

void World::Tick(float realDelta) {
    ticking_ = true;
    if (!(realDelta >= 0)) realDelta = 0;  // also rejects NaN
    Clock& c = clock_;
    c.unscaledDeltaTime = realDelta;
    c.unscaledTime += realDelta;
    c.realtime += realDelta;
    // The cap applies before the scale: with a maximum of 0.1, a real delta of 0.5 at timeScale 2
    // gives 0.2. The unscaled and real clocks above take the full 0.5.
    float dt = std::min(realDelta, c.maximumDeltaTime) * c.timeScale;
    c.deltaTime = dt;
    c.time += dt;
    ++c.frameCount;
    Input::BeginFrame();

    c.accumulator += dt;
    const double step = c.fixedDeltaTime;
    // With a step of 0.02, a dt of 0.05 runs two steps and carries 0.01 into the next frame. The
    // small tolerance lets a sum that rounding left just short of a step still count. At timeScale
    // 0 nothing accumulates.
    while (c.accumulator + 1e-9 >= step) {
        c.accumulator -= step;
        RunFixedStep();
    }

    // Comes before Update because RunList skips components that have not started.
    RunStarts();
    RunList(1);
    ResumeRoutines(false);
    RunInvokes();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
    RunList(2);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();
    // Destroyed objects are torn down and freed here, after the callbacks of the frame, so
    // pointers taken earlier in it do not dangle. The lists are compacted afterwards, when no pass
    // is walking them.
    FlushDestroyed();
    if (listsDirty_) CompactLists();
    ticking_ = false;
}

void World::RunFixedStep() {
    Clock& c = clock_;
    // While this is set, Time::time and Time::deltaTime report the fixed clock.
    c.inFixed = true;
    c.fixedTime += c.fixedDeltaTime;
    ++c.fixedSteps;
    // Fixed steps run before the frame's own RunStarts, so a new component needs its Start here to
    // get FixedUpdate in this step.
    RunStarts();
    RunList(0);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(c.fixedDeltaTime);
    ResumeRoutines(true);
    c.inFixed = false;
}

void World::RunFrames(int frames, float frameDelta) {
    for (int i = 0; i < frames; ++i) Tick(frameDelta);
}

void World::RunFor(float seconds, float frameDelta) {
    // The small subtraction keeps a quotient such as 10.00001 from being rounded up to 11 frames.
    int frames = static_cast<int>(std::ceil(seconds / frameDelta - 1e-4));
    RunFrames(frames, frameDelta);
}

bool World::RunUntil(const std::function<bool()>& pred, float maxSeconds, float frameDelta) {
    // The predicate is tested before each tick and once more after the last. Even with maxSeconds
    // 0, one tick runs if the first test fails.
    for (float t = 0; t <= maxSeconds; t += frameDelta) {
        if (pred()) return true;
        Tick(frameDelta);
    }
    return pred();
}

void World::RunStarts() {
    // The size is read again on each turn, so components queued by a Start are started in the same
    // pass. Null entries come from TearDownComponent.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled since it was queued is dropped here. With startQueued_ cleared,
        // EnableComponent can queue it again later.
        if (c->destroyed_ || c->started_ || !c->activeAndEnabled_) continue;
        // Set before the call, so disabling and enabling the component inside its own Start does
        // not queue a second one.
        c->started_ = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    pendingStart_.clear();
}

void World::RunList(int which) {
    auto& list = lists_[which];
    const size_t n = list.size();  // components added during the pass wait for the next frame
    // Entries are reached by index because a callback may add components and reallocate the list.
    // Removal only nulls an entry, so the first n places stay valid throughout the pass.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->activeAndEnabled_ || !c->started_) continue;
        switch (which) {
            case 0: Guarded(*c, "FixedUpdate", [&] { c->FixedUpdate(); }); break;
            case 1: Guarded(*c, "Update", [&] { c->Update(); }); break;
            default: Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); }); break;
        }
    }
}

// Slides live entries down in order and updates their slots: [A, null, B] becomes [A, B], and B's
// slot goes from 2 to 1. Unlist relies on those slots being exact.
void World::CompactLists() {
    for (int k = 0; k < 3; ++k) {
        auto& list = lists_[k];
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->listSlot_[k] = static_cast<int32_t>(out);
            list[out++] = list[i];
        }
        list.resize(out);
    }
    listsDirty_ = false;
}

void World::Register(Component& c) {
    // The order of the bits matches the list numbers in RunList: 0 fixed, 1 update, 2 late. A slot
    // of 0 or more means the component is already in that list.
    static constexpr uint8_t bits[3] = {detail::kFixed, detail::kUpdate, detail::kLate};
    for (int k = 0; k < 3; ++k) {
        if (!(c.callbacks_ & bits[k]) || c.listSlot_[k] >= 0) continue;
        c.listSlot_[k] = static_cast<int32_t>(lists_[k].size());
        lists_[k].push_back(&c);
    }
}

void World::Unlist(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (c.listSlot_[k] < 0) continue;
        // Nulled rather than erased, so a pass in progress keeps its indices and the other
        // components keep their slots.
        lists_[k][static_cast<size_t>(c.listSlot_[k])] = nullptr;
        c.listSlot_[k] = -1;
        listsDirty_ = true;
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, Transform* parent, bool dormant) {
    auto* go = new GameObject(std::move(name));
    ++objectCount_;
    ++Transform::hierarchyChanges_;
    if (parent) {
        GameObject& p = parent->gameObject();
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // A child of a dormant parent is dormant too, whatever the caller asked for, so no part of
        // a sleeping tree wakes on its own.
        go->dormant_ = dormant || p.dormant_;
        go->activeInHierarchy_ = !go->dormant_ && p.activeInHierarchy_;
    } else {
        go->dormant_ = dormant;
        AddRoot(*active_, go);
        // The flag can be set directly, without Activate, because the new object has no components
        // to call yet.
        go->activeInHierarchy_ = !dormant;
    }
    return go;
}

// Copies in two passes: first the whole tree, recording which new id stands for each old one, then
// the references inside the copied components. Everything is created dormant, so no Awake sees a
// half-built copy; unless the caller wants it dormant, Wake runs at the end.
GameObject* World::Clone(const GameObject& original, Transform* parent, bool dormant) {
    if (original.destroying_ || original.Id().IsNone()) return nullptr;
    RefRemap remap;
    std::vector<Component*> copies;
    auto cloneTree = [&](auto& self, const GameObject& src, Transform* under) -> GameObject* {
        GameObject* go = NewObject(src.name(), under, true);
        go->tag_ = src.tag_;
        go->layer_ = src.layer_;
        go->activeSelf_ = src.activeSelf_;
        go->transform_.localPosition_ = src.transform_.localPosition_;
        go->transform_.localRotation_ = src.transform_.localRotation_;
        go->transform_.localScale_ = src.transform_.localScale_;
        remap[RemapKey(src.Id())] = go->Id();
        for (const auto& c : src.components_) {
            if (c->destroyed_) continue;
            std::unique_ptr<Component> copy = c->cloner_ ? c->cloner_(*c) : nullptr;
            if (!copy) {
                Log::Warning("component " + c->typeName_ + " on " + src.name() + " cannot be copied");
                continue;
            }
            remap[RemapKey(c->Id())] = copy->Id();
            copy->owner_ = go;
            copies.push_back(copy.get());
            go->components_.push_back(std::move(copy));
        }
        for (const Transform* child : src.transform_.children_)
            if (!child->owner_->destroying_) self(self, *child->owner_, &go->transform_);
        return go;
    };
    GameObject* root = cloneTree(cloneTree, original, parent);
    // Has to wait for the full tree, since a component may refer to an object that is copied after
    // it.
    for (Component* c : copies) c->RemapRefs(remap);
    if (!dormant) Wake(*root);
    return root;
}

void World::Wake(GameObject& root) {
    // Cleared over the whole tree before any callback, because WakeComponent ignores dormant
    // objects and an Awake may activate another part of the tree.
    root.ForEachInHierarchy([](GameObject& g) { g.dormant_ = false; });
    Transform* p = root.transform_.parent_;
    Activate(root, p ? p->owner_->activeInHierarchy_ : true);
}

void World::WakeComponent(Component& c) {
    GameObject& go = *c.owner_;
    if (go.dormant_ || !go.activeInHierarchy_ || c.destroyed_) return;
    if (!c.awakened_) {
        // Set before Awake, so a nested call from inside it cannot run Awake twice. Awake runs
        // even for a disabled component; only OnEnable depends on enabled_.
        c.awakened_ = true;
        Register(c);
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // All conditions are checked again because Awake may have deactivated the object, destroyed
    // the component, or already enabled it.
    if (go.activeInHierarchy_ && c.enabled_ && !c.activeAndEnabled_ && !c.destroyed_) EnableComponent(c);
}

void World::Activate(GameObject& go, bool parentActive) {
    // An object that is only marked for destruction can still activate; one that has been torn
    // down has lost its id and cannot.
    if (go.destroying_ && go.Id().IsNone()) return;
    bool now = parentActive && go.activeSelf_;
    if (!now) {
        go.activeInHierarchy_ = false;
        return;  // children stay inactive in the hierarchy too
    }
    go.activeInHierarchy_ = true;
    // Components wake before children. Both loops stop as soon as a callback deactivates this
    // object, and they use indices because callbacks may add components or children.
    for (size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i)
        WakeComponent(*go.components_[i]);
    for (size_t i = 0; i < go.transform_.children_.size() && go.activeInHierarchy_; ++i)
        Activate(*go.transform_.children_[i]->owner_, true);
}

void World::Deactivate(GameObject& go) {
    if (!go.activeInHierarchy_) return;
    go.activeInHierarchy_ = false;
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (c.activeAndEnabled_) DisableComponent(c);
    }
    for (size_t i = 0; i < go.transform_.children_.size(); ++i) Deactivate(*go.transform_.children_[i]->owner_);
}

void World::EnableComponent(Component& c) {
    c.activeAndEnabled_ = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    // Start is queued after OnEnable and at most once in a component's life, since started_ is not
    // reset on disable.
    if (!c.started_ && !c.startQueued_ && !c.destroyed_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

// Disabling ends the component's routines for good, and enabling it again does not resume them.
// Delayed calls are left pending; TearDownComponent cancels those.
void World::DisableComponent(Component& c) {
    c.activeAndEnabled_ = false;
    StopRoutines(&c, std::nullopt);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active || go.Id().IsNone()) return;
    go.activeSelf_ = active;
    ++Transform::hierarchyChanges_;
    // On a dormant object only the flag is stored, and Wake applies it later. Under an inactive
    // parent, activation likewise waits until the parent becomes active.
    if (go.dormant_) return;
    Transform* p = go.transform_.parent_;
    bool parentActive = p ? p->owner_->activeInHierarchy_ : true;
    if (active) {
        if (parentActive) Activate(go, true);
    } else {
        Deactivate(go);
    }
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (c.destroyed_ || c.owner_->dormant_) return;
    if (enabled) {
        if (c.owner_->activeInHierarchy_) WakeComponent(c);
    } else if (c.activeAndEnabled_) {
        DisableComponent(c);
    }
}

void World::SetParent(Transform& t, Transform* parent) {
    GameObject& go = *t.owner_;
    // Read before RemoveRoot, which clears the scene of a root.
    Scene* oldScene = go.scene();
    // Must come before the detach, which nulls parent_ and would make any object look like a root.
    if (!t.parent_) RemoveRoot(&go);
    t.DetachFromParent();
    ++Transform::hierarchyChanges_;
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        // An object detached to the top level stays in its scene, except that one from the asset
        // scene joins the active scene.
        AddRoot(oldScene && oldScene != assets_.get() ? *oldScene : *active_, &go);
    }
    if (go.dormant_) return;
    bool parentActive = parent ? parent->owner_->activeInHierarchy_ : true;
    // Callbacks run only if the effective activity changes; a move between two active parents
    // triggers none.
    bool shouldBeActive = parentActive && go.activeSelf_;
    if (shouldBeActive && !go.activeInHierarchy_) Activate(go, true);
    if (!shouldBeActive && go.activeInHierarchy_) Deactivate(go);
}

void World::AddRoot(Scene& s, GameObject* go) {
    go->scene_ = &s;
    s.roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& v = go->scene_->roots_;
    auto it = std::find(v.begin(), v.end(), go);
    if (it != v.end()) v.erase(it);
    go->scene_ = nullptr;
}

void World::MakePersistent(GameObject& go) {
    // The whole tree moves to the persistent scene, even when the call names a child, because
    // scenes list only roots.
    GameObject& root = go.transform_.root()->gameObject();
    if (root.scene_ == persistent_.get() || root.dormant_) return;
    RemoveRoot(&root);
    AddRoot(*persistent_, &root);
}

Scene& World::ReplaceActiveScene(std::string name) {
    // Systems are told first, while the objects of the old scene still exist.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnload();
    // A copy, as teardown edits roots_. An OnDestroy may already have torn down a later root; its
    // id is then none, and its memory is still held by the graveyard, so the check below can read
    // it.
    auto roots = active_->roots_;
    for (GameObject* r : roots)
        if (!r->Id().IsNone()) TearDown(*r);
    active_->loaded_ = false;
    retiredScenes_.push_back(std::move(active_));
    active_ = std::make_unique<Scene>(std::move(name));
    return *active_;
}

void World::MarkDestroy(GameObject* go, float delay) {
    if (go->Id().IsNone()) return;
    if (delay > 0) {
        // Timed on the scaled clock: a delay of 2 at time 10 falls due at 12, and does not advance
        // at timeScale 0.
        delayedDestroys_.push_back({go, clock_.time + delay});
        return;
    }
    if (go->destroying_) return;
    // The whole tree is marked at once, so Transform::Find and Clone skip it for the rest of the
    // frame, though teardown waits for FlushDestroyed. A later request for any object in it
    // returns early above.
    go->ForEachInHierarchy([](GameObject& g) { g.destroying_ = true; });
    ++Transform::hierarchyChanges_;
    destroyQueue_.push_back(go);
}

void World::MarkDestroy(Component* c) {
    if (!c->destroyed_) componentDestroyQueue_.push_back(c);
}

// Runs the teardown callbacks before returning. The memory still stays in the graveyard until the
// next flush.
void World::DestroyNow(GameObject* go) {
    if (!go->Id().IsNone()) TearDown(*go);
}

void World::TearDown(GameObject& go) {
    go.ForEachInHierarchy([](GameObject& g) { g.destroying_ = true; });
    // Disables the whole tree while it is still linked, so OnDisable runs for every active
    // component before the first OnDestroy.
    Deactivate(go);
    // The children go with their parent, so they leave its list all at once rather
    // than one by one (which takes quadratic time with many children). Each keeps
    // its parent pointer until its own teardown, for positions read in OnDestroy.
    auto children = std::move(go.transform_.children_);
    go.transform_.children_.clear();
    ++Transform::hierarchyChanges_;
    // Children go first, so their OnDestroy calls come before those of this object's components.
    for (Transform* ch : children) TearDown(*ch->owner_);
    for (size_t i = 0; i < go.components_.size(); ++i) TearDownComponent(*go.components_[i]);
    if (go.transform_.parent_) {
        go.transform_.DetachFromParent();
    } else {
        RemoveRoot(&go);
    }
    // After the callbacks, so the object keeps its id while they run. From here on, checks for a
    // none id treat it as gone.
    go.Unregister();
    --objectCount_;
    graveyard_.emplace_back(&go);
}

void World::TearDownComponent(Component& c) {
    if (c.destroyed_) return;
    if (c.activeAndEnabled_) DisableComponent(c);
    // Set before OnDestroy, so a nested teardown of the same component returns at the top.
    // OnDestroy is called only if Awake was.
    c.destroyed_ = true;
    if (c.awakened_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    Unlist(c);
    // Both calls find their entries through the owner reference, so they must come before
    // Unregister.
    StopRoutines(&c, std::nullopt);
    CancelInvoke(&c, std::nullopt);
    if (c.startQueued_) {
        // Nulled in place because RunStarts may be walking this list.
        std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
        c.startQueued_ = false;
    }
    MessageTable::Remove(&c);
    c.Unregister();
}

void World::FlushDestroyed() {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        // Entries still waiting move to the front. The tail holds those that are due and those
        // whose target is already gone; the loop below skips the latter. Partition does not keep
        // order, so objects due in the same frame have no fixed order of destruction.
        auto keep = std::partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                   [&](const DelayedDestroy& d) { return d.target && d.at > clock_.time; });
        due.assign(keep, delayedDestroys_.end());
        delayedDestroys_.erase(keep, delayedDestroys_.end());
        for (auto& d : due)
            if (GameObject* g = d.target.get()) MarkDestroy(g, 0);
    }
    // By index, because an OnDestroy may queue more components, which are then handled in this
    // loop too. A component queued twice reads as none the second time.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* c = componentDestroyQueue_[i].get();
        if (!c) continue;
        GameObject& owner = *c->owner_;
        TearDownComponent(*c);
        auto& v = owner.components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                // Ownership moves to the graveyard before the erase, so the component's memory
                // outlives its place in the object.
                graveyard_.push_back(std::move(*it));
                v.erase(it);
                break;
            }
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
        if (GameObject* g = destroyQueue_[i].get()) TearDown(*g);
    destroyQueue_.clear();
    // Routine frames go before their owners' memory does.
    auto finished = [](const RoutineEntry& e) { return e.state->done || e.state->stopped; };
    for (auto& e : routines_)
        if (finished(e)) FinishRoutine(*e.state);
    std::erase_if(routines_, finished);
    graveyard_.clear();
    retiredScenes_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component* owner, Routine routine, std::string name) {
    // An empty routine or an inactive owner gives an empty handle, which tests false.
    if (!routine.valid()) return {};
    if (owner && !owner->activeAndEnabled_) {
        Log::Warning("routine " + name + " not started: " + owner->name() + " is inactive");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->name = std::move(name);
    // Takes the coroutine frame out of the Routine object, so its destructor will not free it.
    // From here FinishRoutine is what destroys the frame.
    state->root = routine.release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    RoutineHandle handle{state->id};
    RoutineState& s = *state;
    // Runs the routine up to its first wait before this method returns. One that ends without
    // waiting is finished at once and never listed, so its handle matches nothing.
    Resume(s);
    if (s.done || s.stopped) {
        FinishRoutine(s);
        return handle;
    }
    RoutineEntry e{owner, owner != nullptr, std::move(state)};
    (resuming_ ? newRoutines_ : routines_).push_back(std::move(e));
    return handle;
}

void World::Resume(RoutineState& s) {
    // Marks the frame as executing, which keeps FinishRoutine from destroying it under its own
    // feet. The old wait is cleared first, so it cannot be taken for the next one.
    s.running = true;
    s.wait = {};
    s.leaf.resume();
    s.running = false;
}

void World::FinishRoutine(RoutineState& s) {
    s.done = true;
    // Destroying the root frame also runs the destructors of its locals, so a nested Routine held
    // there frees its own frame. The handle is then emptied, which makes a second call harmless.
    if (s.root && !s.running) {
        s.root.destroy();
        s.root = {};
    }
}

void World::ResumeRoutines(bool fixedPhase) {
    resuming_ = true;
    const Clock& c = clock_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        RoutineState& s = *e.state;
        if (s.done || s.stopped) continue;
        // hasOwner tells a routine whose owner is gone, which must stop, from one started without
        // an owner, which runs on.
        if (e.hasOwner && !e.owner) {
            s.stopped = true;
            continue;
        }
        const WaitSpec& w = s.wait;
        // Fixed waits are checked only during fixed steps and all others only once per frame,
        // after Update.
        if ((w.kind == WaitSpec::Fixed) != fixedPhase) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitSpec::None: ready = true; break;
            // Strictly greater, so a wait issued in frame 7 is over in frame 8 and not later in
            // frame 7. Fixed steps follow the same rule.
            case WaitSpec::Frame: ready = static_cast<double>(c.frameCount) > w.until; break;
            case WaitSpec::Fixed: ready = static_cast<double>(c.fixedSteps) > w.until; break;
            case WaitSpec::Scaled: ready = c.time + 1e-9 >= w.until; break;
            case WaitSpec::Real: ready = c.realtime + 1e-9 >= w.until; break;
            case WaitSpec::Until: {
                // The condition is first tested in the frame after the wait began. held starts as
                // false, so a call that yields no result leaves the routine waiting.
                if (static_cast<double>(c.frameCount) <= w.until) break;
                bool held = false;
                Guarded(s.name, "routine condition", [&] { held = w.condition(); });
                ready = held;
                break;
            }
        }
        if (ready) Resume(*routines_[i].state);
    }
    resuming_ = false;
    for (auto& e : newRoutines_) routines_.push_back(std::move(e));
    newRoutines_.clear();
}

// Only marks the routines, so one may stop itself while it runs; FlushDestroyed frees the frames.
// Without a name, all routines of the owner are marked.
void World::StopRoutines(const Component* owner, std::optional<std::string_view> name) {
    auto stop = [&](RoutineEntry& e) {
        if (e.owner.get() != owner || e.state->done) return;
        if (!name || e.state->name == *name) e.state->stopped = true;
    };
    for (auto& e : routines_) stop(e);
    for (auto& e : newRoutines_) stop(e);
}

void World::StopRoutine(RoutineHandle h) {
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& e : *list)
            if (e.state->id == h.id) e.state->stopped = true;
}

bool World::IsRoutineRunning(const Component* owner, std::string_view name) const {
    for (const auto* list : {&routines_, &newRoutines_})
        for (const auto& e : *list)
            if (e.owner.get() == owner && e.state->name == name && !e.state->done && !e.state->stopped) return true;
    return false;
}

// ---------------------------------------------------------------- delayed calls

void World::Invoke(Component* owner, std::string name, float delay, float interval, std::function<void()> fn,
                   TimeKind kind) {
    // The chosen clock decides whether the call is held up at timeScale 0: scaled time stands
    // still, real time runs on. A negative delay counts as 0.
    double now = kind == TimeKind::Scaled ? clock_.time : clock_.realtime;
    InvokeEntry e{owner, owner != nullptr, std::move(name), now + std::max(0.0f, delay), interval, kind,
                  std::move(fn), false};
    newInvokes_.push_back(std::move(e));
}

void World::RunInvokes() {
    // Merged before the loop, so a call with delay 0 requested in Update runs in the same frame.
    // One requested from inside a delayed call waits for the next frame, which keeps references
    // into invokes_ valid.
    for (auto& e : newInvokes_) invokes_.push_back(std::move(e));
    newInvokes_.clear();
    for (size_t i = 0; i < invokes_.size(); ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled) continue;
        if (e.hasOwner && !e.owner) {
            e.cancelled = true;
            continue;
        }
        double now = e.kind == TimeKind::Scaled ? clock_.time : clock_.realtime;
        if (now + 1e-9 < e.at) continue;
        auto fn = e.fn;  // the call may cancel or add entries
        if (e.interval > 0) {
            // Counts from the planned time, not the actual one: a call due at 1.0 every 0.5 that
            // runs at 1.02 is next due at 1.5. After a long frame it catches up by one call per
            // frame.
            e.at += e.interval;
        } else {
            // Marked before the call, so IsInvoking already reports false for it inside fn.
            e.cancelled = true;
        }
        Guarded(e.name, "delayed call", fn);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void World::CancelInvoke(const Component* owner, std::optional<std::string_view> name) {
    // Entries are only flagged here, so a delayed call may cancel itself or others; RunInvokes
    // erases them after its loop.
    for (auto* list : {&invokes_, &newInvokes_})
        for (auto& e : *list)
            if (e.owner.get() == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool World::IsInvoking(const Component* owner, std::string_view name) const {
    for (const auto* list : {&invokes_, &newInvokes_})
        for (const auto& e : *list)
            if (!e.cancelled && e.owner.get() == owner && e.name == name) return true;
    return false;
}

// ---------------------------------------------------------------- time

namespace {
// Null when there is no world. The Time functions then return defaults instead of creating one, as
// World::Current would.
const Clock* clk() { return g_current ? &g_current->clock() : nullptr; }
}  // namespace

float Time::deltaTime() {
    const Clock* c = clk();
    if (!c) return 0;
    // In a fixed step the delta is the step length whatever the scale: at timeScale 0.5 it is
    // still the full step. Only a scale of 0 gives 0.
    return c->inFixed ? c->fixedDeltaTime * (c->timeScale > 0 ? 1.0f : 0.0f) : c->deltaTime;
}
float Time::unscaledDeltaTime() { return clk() ? clk()->unscaledDeltaTime : 0; }
float Time::fixedDeltaTime() { return clk() ? clk()->fixedDeltaTime : 0.02f; }
float Time::time() {
    const Clock* c = clk();
    return c ? static_cast<float>(c->inFixed ? c->fixedTime : c->time) : 0;
}
float Time::unscaledTime() { return clk() ? static_cast<float>(clk()->unscaledTime) : 0; }
float Time::realtimeSinceStartup() { return clk() ? static_cast<float>(clk()->realtime) : 0; }
float Time::fixedTime() { return clk() ? static_cast<float>(clk()->fixedTime) : 0; }
float Time::timeScale() { return clk() ? clk()->timeScale : 1; }
void Time::set_timeScale(float scale) {
    // Negative values and NaN both fail the comparison and become 0.
    if (g_current) g_current->clock().timeScale = scale >= 0 ? scale : 0;
}
int64_t Time::frameCount() { return clk() ? clk()->frameCount : 0; }
int64_t Time::fixedStepCount() { return clk() ? clk()->fixedSteps : 0; }
// Unlike time(), this returns the frame's scaled clock even inside a fixed step.
double Time::timeAsDouble() { return clk() ? clk()->time : 0; }
double Time::realtimeAsDouble() { return clk() ? clk()->realtime : 0; }
bool Time::inFixedTimeStep() { return clk() && clk()->inFixed; }

}  // namespace eng
