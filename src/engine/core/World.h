#pragma once
// The world: every live object, the scenes, the clocks and the main loop.
//
// Tick(realDelta) advances unscaled time, then scaled time, runs the fixed 0.02 s
// steps (FixedUpdate, fixed-step routines, systems' physics), then Start, Update,
// routines and delayed calls, systems' AfterUpdate, LateUpdate, systems'
// AfterLateUpdate (load completions, tween callbacks), and finally frees what was
// destroyed. One thread; one world at a time, reachable through World::Current().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"

namespace eng {

class Assets;
class SceneManager;

struct Clock {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int64_t fixedSteps = 0;
    double accumulator = 0;
    bool inFixed = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // ---- main loop ----
    void Tick(float realDelta);
    // Test harness: run whole frames of frameDelta seconds.
    void RunFrames(int frames, float frameDelta = 1.0f / 60.0f);
    void RunFor(float seconds, float frameDelta = 1.0f / 60.0f);
    // Runs frames until pred holds or maxSeconds pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds, float frameDelta = 1.0f / 60.0f);
    Clock& clock() { return clock_; }

    // ---- scenes ----
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    Scene& assetScene() { return *assets_; }
    // Destroys every object of the active scene and starts a new, empty one.
    Scene& ReplaceActiveScene(std::string name);
    std::vector<Scene*> loadedScenes();

    // ---- systems ----
    template <class T> T& AddSystem(std::unique_ptr<T> s);
    template <class T> T* GetSystem() const;
    Assets& assets() { return *assetsSys_; }
    SceneManager& scenes() { return *sceneSys_; }

    // ---- objects (used by GameObject and Component) ----
    GameObject* NewObject(std::string name, Transform* parent, bool dormant);
    GameObject* Clone(const GameObject& original, Transform* parent, bool dormant);
    void Wake(GameObject& root);  // runs lifecycle on a freshly built tree
    void WakeComponent(Component& c);  // a component added to a live, active object
    void MarkDestroy(GameObject* go, float delay);
    void MarkDestroy(Component* c);
    void DestroyNow(GameObject* go);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Component& c, bool enabled);
    void SetParent(Transform& t, Transform* parent);
    void MakePersistent(GameObject& go);
    void AddRoot(Scene& s, GameObject* go);
    void RemoveRoot(GameObject* go);
    size_t objectCount() const { return objectCount_; }

    // ---- routines and delayed calls ----
    RoutineHandle StartRoutine(Component* owner, Routine routine, std::string name);
    // Stops the owner's routines of that name, or all of them when name is empty.
    void StopRoutines(const Component* owner, std::optional<std::string_view> name);
    void StopRoutine(RoutineHandle h);
    bool IsRoutineRunning(const Component* owner, std::string_view name) const;
    size_t routineCount() const { return routines_.size(); }
    void Invoke(Component* owner, std::string name, float delay, float interval, std::function<void()> fn,
                TimeKind kind);
    void CancelInvoke(const Component* owner, std::optional<std::string_view> name);
    bool IsInvoking(const Component* owner, std::string_view name) const;

    template <class F> void ForEachLiveObject(F&& f, bool includeInactive);

private:
    struct RoutineEntry {
        Ref<Component> owner;
        bool hasOwner = false;
        std::unique_ptr<RoutineState> state;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        bool hasOwner = false;
        std::string name;
        double at = 0;
        float interval = -1;
        TimeKind kind = TimeKind::Scaled;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> target;
        double at;
    };

    void RunFixedStep();
    void RunStarts();
    void RunList(int which);
    void ResumeRoutines(bool fixedPhase);
    void Resume(RoutineState& s);
    void RunInvokes();
    void FlushDestroyed();
    void CompactLists();
    void Register(Component& c);
    void Unlist(Component& c);
    void Activate(GameObject& go, bool parentActive);
    void Deactivate(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void TearDown(GameObject& go);
    void TearDownComponent(Component& c);
    void FinishRoutine(RoutineState& s);

    friend class GameObject;
    Clock clock_;
    std::unique_ptr<Scene> persistent_, assets_, active_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemIndex_;
    Assets* assetsSys_ = nullptr;
    SceneManager* sceneSys_ = nullptr;

    std::vector<Component*> lists_[3];  // fixed, update, late
    bool listsDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<RoutineEntry> routines_;
    std::vector<RoutineEntry> newRoutines_;
    bool resuming_ = false;
    uint64_t nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::vector<InvokeEntry> newInvokes_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    size_t objectCount_ = 0;
    bool ticking_ = false;
};

// ---- template implementations ----

template <class T>
T& World::AddSystem(std::unique_ptr<T> s) {
    T& ref = *s;
    systemIndex_[std::type_index(typeid(T))] = s.get();
    systems_.push_back(std::move(s));
    return ref;
}

template <class T>
T* World::GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class F>
void World::ForEachLiveObject(F&& f, bool includeInactive) {
    for (Scene* s : loadedScenes())
        for (size_t i = 0; i < s->roots_.size(); ++i) {
            GameObject* r = s->roots_[i];
            if (r->destroying_) continue;
            r->ForEachInHierarchy(
                [&](GameObject& g) {
                    if (!g.destroying_) f(g);
                },
                includeInactive);
        }
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Current().ForEachLiveObject(
        [&](GameObject& g) {
            if (found || (!includeInactive && !g.activeInHierarchy())) return;
            for (const auto& c : g.components_)
                if (!c->destroyed_ && (includeInactive || c->enabled()))
                    if (auto* t = dynamic_cast<T*>(c.get())) {
                        found = t;
                        return;
                    }
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World::Current().ForEachLiveObject(
        [&](GameObject& g) {
            if (!includeInactive && !g.activeInHierarchy()) return;
            for (T* t : g.GetComponents<T>())
                if (includeInactive || t->enabled()) out.push_back(t);
        },
        includeInactive);
    return out;
}

}  // namespace eng
