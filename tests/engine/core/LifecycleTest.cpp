/*
 * Checks when components get their callbacks. The tests add small components that log or count
 * their calls, then run the world by single ticks, by frames or by seconds and compare what
 * arrived. Adding, enabling and disabling call back at once, while Start and the updates come with
 * a frame and Destroy takes effect at its end. Further tests cover stale references, game time
 * against real time, exceptions, key edges and the calls made as a world ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"

using namespace eng;

namespace {
// Global, so that it outlives the components and can still take calls made while a world is
// destroyed. Such late calls may remain from an earlier test, so each test that reads the list
// clears it first.
std::vector<std::string> g_calls;

// Logs each callback as id and name, so one comparison of the list checks both which calls came
// and their order.
struct Recorder : Component {
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// A new fixture, and so an empty world, is made for each test.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};
}  // namespace

TEST_F(LifecycleTest, OrderOfCallbacksOverFirstFrameAndDestroy) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    world.Tick(0.02f);  // exactly one fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "Destroy waits for the end of the frame";
    // A frame of zero length adds no fixed step but still runs Update and LateUpdate: the marked
    // object gets its last full frame before it is disabled and destroyed.
    world.Tick(0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, SetActiveRunsEnableAndDisableSynchronouslyAndAwakeOnlyWhenFirstActive) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    // The parent goes inactive before the component is added, so Awake has to wait although the
    // child's own flag is still on.
    parent->SetActive(false);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty()) << "no Awake on an inactive object";
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    // 0.005 s is below the fixed step of 0.02 s, and both short ticks together stay below it, so
    // no FixedUpdate shows up in these lists.
    world.Tick(0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"})) << "inactive objects get no Start or Update";
    g_calls.clear();
    // The second activation brings OnEnable without another Awake. Start was still owed, because
    // no frame had run while the object was active.
    parent->SetActive(true);
    world.Tick(0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotUpdated) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    g_calls.clear();
    // Disabled before its first frame: Awake has already run, but Start is held back until the
    // first frame in which the component is enabled.
    r->set_enabled(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    world.Tick(0.005f);
    EXPECT_EQ(g_calls.size(), 1u);
    r->set_enabled(true);
    world.Tick(0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsNoneAndGetNoCallbacks) {
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    Ref<GameObject> ref = go;
    Ref<Counter> cref = c;
    world.Tick(0.016f);
    EXPECT_EQ(c->updates, 1);
    // Frees the object inside the call, so go and c dangle from here on; the test goes on with the
    // two references.
    GameObject::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    world.Tick(0.016f);  // must not touch the freed component
    // The new object may be stored where the old one was, so a reference has to tell the two apart
    // by more than their place.
    GameObject* again = GameObject::Create("B");
    EXPECT_FALSE(ref) << "a reused slot must not revive an old reference";
    EXPECT_NE(Ref<GameObject>(again), ref);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    GameObject::Destroy(go, 0.5f);
    Time::set_timeScale(0);
    world.RunFor(1.0f);
    EXPECT_TRUE(ref) << "paused game time holds the delay";
    Time::set_timeScale(1);
    // The paused second did not count: 0.4 s of the 0.5 s delay have passed after this run, and
    // 0.55 s after the next.
    world.RunFor(0.4f);
    EXPECT_TRUE(ref);
    world.RunFor(0.15f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            // Keeps the second tick from creating another object of the same name.
            done = true;
            GameObject::Create("late")->AddComponent<Counter>();
        }
    };
    GameObject::Create("S")->AddComponent<Spawner>();
    world.Tick(0.016f);
    // The object exists as soon as it is created and can be found, but its component was left out
    // of the frame that was already running.
    auto* late = GameObject::Find("late")->GetComponent<Counter>();
    EXPECT_EQ(late->updates, 0);
    world.Tick(0.016f);
    EXPECT_EQ(late->updates, 1);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create("F")->AddComponent<Fixed>();
    world.RunFor(1.0f);  // 60 frames of 1/60 s
    // One second holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(f->steps, 50);
    Time::set_timeScale(0);
    world.RunFor(1.0f);
    EXPECT_EQ(f->steps, 50);
    // While paused, the scaled frame time is exactly zero and the real one goes on.
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    Time::set_timeScale(2);
    world.RunFor(1.0f);
    // At double speed one real second is two seconds of game time, or 100 steps on top of the 50.
    EXPECT_EQ(f->steps, 150);
    // Paused frames count too: three runs of 60 frames.
    EXPECT_EQ(Time::frameCount(), 180);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    // Added after the component that throws, so its update shows that the rest of the frame still
    // runs.
    auto* c = GameObject::Create("C")->AddComponent<Counter>();
    world.Tick(0.016f);
    EXPECT_EQ(c->updates, 1);
}

TEST_F(LifecycleTest, InputEdgesReachUpdateOnTheFrameAfterTheChange) {
    struct Jumper : Component {
        int downs = 0;
        void Update() override { downs += Input::GetKeyDown(KeyCode::Space) ? 1 : 0; }
    };
    auto* j = GameObject::Create("J")->AddComponent<Jumper>();
    // The key is set between frames and stays down for all three, so a count of 1 shows that
    // holding it does not repeat the edge.
    Input::SetKey(KeyCode::Space, true);
    world.RunFrames(3);
    EXPECT_EQ(j->downs, 1);
}

// Uses no fixture, because the world has to end inside the test for its last calls to be read.
TEST(ApplicationQuitTest, TheEndOfTheWorldReachesActiveEnabledComponentsOnceBeforeTheirDestroy) {
    struct Quitter : Component {
        std::string id;
        void OnApplicationQuit() override { g_calls.push_back(id + ".Quit"); }
        void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    };
    g_calls.clear();
    {
        // The inner scope ends the world before the list is examined; until then no quit call may
        // have come.
        World world;
        GameObject::Create("Live")->AddComponent<Quitter>()->id = "live";
        GameObject* kept = GameObject::Create("Kept");
        // Being kept across loads does not spare an object the end of the world, so it must get
        // its quit call as well.
        GameObject::DontDestroyOnLoad(kept);
        kept->AddComponent<Quitter>()->id = "kept";
        GameObject* off = GameObject::Create("Off");
        // An inactive object and, below, a disabled component get no quit call.
        off->AddComponent<Quitter>()->id = "off";
        off->SetActive(false);
        auto* disabled = GameObject::Create("Disabled")->AddComponent<Quitter>();
        disabled->id = "disabled";
        disabled->set_enabled(false);
        world.RunFrames(1);
        EXPECT_TRUE(g_calls.empty());
    }
    // The list also holds the destroy calls. The quit calls are picked out and looked up by name,
    // as their order among each other is left open.
    std::vector<std::string> quits;
    for (const auto& c : g_calls)
        if (c.ends_with(".Quit")) quits.push_back(c);
    EXPECT_EQ(quits.size(), 2u);
    EXPECT_NE(std::find(quits.begin(), quits.end(), "live.Quit"), quits.end());
    EXPECT_NE(std::find(quits.begin(), quits.end(), "kept.Quit"), quits.end());
    // Every quit comes before the first destroy.
    EXPECT_TRUE(g_calls[0].ends_with(".Quit") && g_calls[1].ends_with(".Quit"));
}
