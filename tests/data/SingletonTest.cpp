/*
 * Checks the lifetime of things that should exist once: a plain singleton, a component singleton
 * and objects kept by name across scene loads, and then the events raised as an object is enabled
 * or disabled. The world moves on only when a test runs a frame or replaces the scene, so a test
 * can look at the state both before and after a pending destruction. The counters are static and
 * outlive the instances they count, so they are reset before use.
 */
#include "data/Singleton.h"

#include <gtest/gtest.h>

#include "data/DontDestroyControl.h"
#include "data/MonoSingleton.h"
#include "data/OnEnableAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

struct Counter : Singleton<Counter> {
    static inline int inits = 0;
    static inline int releases = 0;
    // Unlike the counters, this belongs to the instance, so finding it back at 0 shows that a new
    // one was made.
    int value = 0;
    void Init() override { ++inits; }
    void Release() override { ++releases; }
};

TEST(Singleton, InitRunsOncePerMadeInstance) {
    // The instance is shared by the whole process. Dropping it before the counter is reset makes
    // the next Instance call create one and run Init.
    Counter::DropInstance();
    Counter::inits = 0;
    Counter::Instance().value = 5;
    // Instance has already run Init, and an explicit Startup must not run it again, so the count
    // stays at 1.
    Counter::Instance().Startup();
    EXPECT_EQ(Counter::inits, 1);
    EXPECT_EQ(Counter::Instance().value, 5);
    Counter::DropInstance();
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_EQ(Counter::inits, 2);
    // Dropping the instance does not go through Release, although it was dropped twice here.
    EXPECT_EQ(Counter::releases, 0);
}

class AssetLoader : public MonoSingleton<AssetLoader> {
public:
    static inline int inits = 0;
    static inline int releases = 0;
    void Release() override { ++releases; }

protected:
    void Init() override { ++inits; }
};

class SceneObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { AssetLoader::inits = AssetLoader::releases = 0; }
    // A new scene replaces the active one, as a scene load does.
    void LoadScene() { world.ReplaceActiveScene("Next"); }
    eng::World world;
};

TEST_F(SceneObjectsTest, MonoSingletonMakesItsObjectUnderBootOrAtTheRoot) {
    AssetLoader* loader = AssetLoader::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject().name(), "AssetLoader");
    EXPECT_EQ(loader->transform().parent(), nullptr);
    EXPECT_EQ(AssetLoader::Instance(), loader);
    EXPECT_EQ(AssetLoader::inits, 1);
    loader->DestroyInstance();
    // Release is counted after a frame has run, since the destruction need not be complete when
    // DestroyInstance returns.
    world.RunFrames(1);
    EXPECT_EQ(AssetLoader::releases, 1);

    // The object must exist before Instance is called, because the new singleton picks its parent
    // when it is made. Without an object of this name it went to the root above.
    eng::GameObject* boot = eng::GameObject::Create("Boot");
    AssetLoader* second = AssetLoader::Instance();
    EXPECT_EQ(second->transform().parent(), &boot->transform());
    LoadScene();
    EXPECT_EQ(AssetLoader::Instance(), second);  // survives the scene change
}

TEST_F(SceneObjectsTest, MonoSingletonFindsOneInTheSceneAndDestroysADuplicate) {
    AssetLoader* placed = eng::GameObject::Create("Placed")->AddComponent<AssetLoader>();
    EXPECT_EQ(AssetLoader::Instance(), placed);
    eng::GameObject* copy = eng::GameObject::Create("Copy");
    copy->AddComponent<AssetLoader>();
    // The duplicate's whole object is switched off at once and is gone after the next frame. Init
    // never runs for it, so the count below stays at 1.
    EXPECT_FALSE(copy->activeSelf());
    world.RunFrames(1);
    EXPECT_EQ(eng::GameObject::Find("Copy"), nullptr);
    EXPECT_EQ(AssetLoader::Instance(), placed);
    EXPECT_EQ(AssetLoader::inits, 1);
    placed->DestroyInstance();
    world.RunFrames(1);
}

struct StartCounter : eng::Component {
    static inline int starts = 0;
    void Start() override { ++starts; }
};

eng::GameObject* SpawnPersistent(const char* name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    // The control is added first, so a second object of the same name is already inactive before
    // any frame could call Start on the counter.
    go->AddComponent<DontDestroyControl>();
    go->AddComponent<StartCounter>();
    return go;
}

TEST_F(SceneObjectsTest, OneCopyPerNameSurvivesSceneLoads) {
    StartCounter::starts = 0;
    eng::GameObject* first = SpawnPersistent("Music");
    world.RunFrames(1);
    LoadScene();
    eng::GameObject* second = SpawnPersistent("Music");
    EXPECT_FALSE(second->activeSelf());
    world.RunFrames(1);
    EXPECT_EQ(StartCounter::starts, 1);  // the copy never started
    EXPECT_EQ(eng::GameObject::Find("Music"), first);

    // Once the kept one is destroyed, the next copy takes its place.
    eng::GameObject::DestroyImmediate(first);
    LoadScene();
    eng::GameObject* third = SpawnPersistent("Music");
    world.RunFrames(1);
    EXPECT_TRUE(third->activeSelf());
    LoadScene();
    EXPECT_EQ(eng::GameObject::Find("Music"), third);
    // The registry is keyed by object name, and its entry must now point to the third object and
    // not to the destroyed first one.
    EXPECT_EQ(DontDestroyControl::DontDestroyDic().at("Music").get(), third);
}

struct Listener : eng::Component {
    int enabled = 0, disabled = 0;
    // The handlers are registered as soon as the component is added, so they are in place before
    // the panel raises anything.
    void Awake() override {
        eng::MessageTable::Add(this, "Shown", [this] { ++enabled; });
        eng::MessageTable::Add(this, "Hidden", [this] { ++disabled; });
    }
};

TEST_F(SceneObjectsTest, OnEnableActionRaisesItsEvents) {
    Listener* listener = eng::GameObject::Create("Listener")->AddComponent<Listener>();
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    // The panel is switched off before the component is added, so the component is not enabled
    // while its event lists are still empty.
    panel->SetActive(false);
    auto* action = panel->AddComponent<OnEnableAction>();
    action->OnEnableEvent = {{"Listener", "Shown"}};
    // The second entry names an object that does not exist. It leads to a log line, while the
    // listener before it still gets its message.
    action->OnDisableEvent = {{"Listener", "Hidden"}, {"Nobody", "Hidden"}};
    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_EQ(listener->enabled, 1);
    EXPECT_EQ(listener->disabled, 1);
    EXPECT_TRUE(eng::Log::Contains("Nobody is null"));
}

}  // namespace
