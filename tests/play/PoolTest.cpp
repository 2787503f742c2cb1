/*
 * Exercises the pooling layers from the bottom up: a generic round-robin pool, a pool of template
 * copies, a named set of such pools, and two owners that build pools from assets. Template copies
 * go out through Spawn and come back through Despawn, either directly or through components on the
 * copy that react to time or height. The template tests share a world and one inactive template
 * from their fixture. Pools built from addresses become usable after a world tick has completed
 * the load, so ticks are part of the sequence being tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "play/AssetConfiguredPool.h"
#include "play/NamedPoolSet.h"
#include "play/ObjectPool.h"
#include "play/PlayComponents.h"
#include "play/PoolObject.h"
#include "play/PoolObjectControl.h"
#include "play/SceneObjectPoolManager.h"
#include "support/TempAssets.h"

using eng::GameObject;

TEST(ObjectPoolTest, RoundRobinCursorGrowthAndRelease) {
    int made = 0;
    // The factory runs three times up front and yields 0, 1 and 2. Get moves the cursor before
    // testing an item, which is why the first result is 1 and item 0 comes last.
    ObjectPool<int> pool([&] { return made++; }, 3);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 0);
    EXPECT_EQ(pool.Get(), 3) << "all in use: a new item is made";
    EXPECT_EQ(pool.Count(), 4);
    pool.Release(2);
    pool.Release(42);  // never handed out: nothing happens
    // Four items were out and one valid release leaves three. The unknown value 42 must not lower
    // the count.
    EXPECT_EQ(pool.CountUsed(), 3);
    EXPECT_EQ(pool.Get(), 2) << "cursor at 0 tests 1, then 2";

    int one = 0;
    // With one item, moving the cursor on wraps straight back to index 0, so the sole item is
    // still found and no second one is made.
    ObjectPool<int> single([&] { return one++; }, 1);
    EXPECT_EQ(single.Get(), 0);
}

// The world is a member, so it exists before the constructor body creates the template in it. The
// template is kept inactive, and it is up to Spawn to switch its copies on.
class TemplatePoolTest : public ::testing::Test {
protected:
    TemplatePoolTest() {
        RegisterPlayComponents();
        tpl = GameObject::Create("Coin");
        tpl->SetActive(false);
    }
    eng::World world;
    GameObject* tpl;
};

TEST_F(TemplatePoolTest, SpawnReusesDespawnedInstancesAndSkipsDestroyedOnes) {
    auto pool = std::make_shared<TemplatePool>(tpl);
    int spawned = 0, despawned = 0;
    pool->AddSpawned([&](GameObject*, TemplatePool*) { ++spawned; });
    pool->AddDespawned([&](GameObject*, TemplatePool*) { ++despawned; });
    GameObject* a = pool->Spawn({1, 2, 3});
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), eng::Vector3(1, 2, 3));
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(pool->Despawn(a)) << "a second give-back fails and raises nothing";
    EXPECT_EQ(despawned, 1);
    EXPECT_FALSE(a->activeSelf());
    // Getting the same pointer back proves reuse, and the spawn event fires for a reused instance
    // as well as for a fresh one.
    EXPECT_EQ(pool->Spawn(), a);
    EXPECT_EQ(spawned, 2);

    pool->Despawn(a);
    // The idle instance is destroyed behind the pool's back. The next Spawn must step over the
    // dead entry and still deliver, and the active count must include just the new object.
    GameObject::DestroyImmediate(a);
    GameObject* b = pool->Spawn();
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(pool->ActiveCount(), 1);
    EXPECT_THROW(TemplatePool(nullptr), std::invalid_argument);
}

TEST_F(TemplatePoolTest, NamedSetLookupAndRemoval) {
    NamedPoolSet set;
    // A repeated name is not rejected: the second "a" becomes an entry of its own, giving three
    // pools, and lookup by name returns the earlier one.
    set.AddPool("a", tpl, 2);
    set.AddPool("a", tpl);
    set.AddPool("b", tpl);
    EXPECT_EQ(set.GetPool("a"), set.GetPool(size_t{0})) << "first match wins";
    EXPECT_EQ(set.GetPool("x"), nullptr);
    // A missing name yields null, but an index out of range throws. Removal is milder and returns
    // false for both. The explicit size_t selects the overload that takes an index.
    EXPECT_THROW(set.GetPool(size_t{7}), std::out_of_range);
    EXPECT_FALSE(set.RemovePool(size_t{5}));
    EXPECT_FALSE(set.RemovePool("x"));
    GameObject* live = set.GetPool("b")->Spawn();
    eng::Ref<GameObject> liveRef = live;
    EXPECT_TRUE(set.RemovePool("b", true));
    // The reference is checked after a tick, which gives destruction that is put off to the end of
    // a frame time to finish.
    world.Tick(0.016f);
    EXPECT_FALSE(liveRef) << "clearing first destroys the active instances";
    EXPECT_EQ(set.Count(), 2u);
}

TEST_F(TemplatePoolTest, DelayedDespawnRunsOnRealTimeAndOnlyOnce) {
    tpl->AddComponent<PoolObjectControl>();
    auto pool = std::make_shared<TemplatePool>(tpl);
    GameObject* fx = pool->Spawn();
    auto* ctl = fx->GetComponent<PoolObjectControl>();
    // Spawn hands the pool to the control on the copy; without that link the control would not
    // know where to return its object.
    ASSERT_EQ(ctl->pool(), pool.get());

    ctl->DespawnAfter(0);
    world.RunFor(1.0f);
    EXPECT_TRUE(fx->activeSelf()) << "a zero delay leaves it out";

    int calls = 0;
    eng::Time::set_timeScale(0);  // real time still runs
    ctl->DespawnAfter(2, [&] { ++calls; });
    world.RunFor(1.0f);
    // Comes 1 s into the 2 s delay. The run then goes on to 3 s, past the original deadline, so a
    // timer that was left running would raise the callback count to 2.
    ctl->DespawnNow();
    world.RunFor(2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool->ActiveCount(), 0);
}

TEST_F(TemplatePoolTest, PoolObjectFallsBackBelowTheFloor) {
    tpl->AddComponent<PoolObject>();
    auto pool = std::make_shared<TemplatePool>(tpl);
    // The limit itself is exclusive: a copy at exactly -20 stays out, and one slightly lower goes
    // back on the next tick.
    GameObject* a = pool->Spawn({0, -20.0f, 0});
    GameObject* b = pool->Spawn({0, -20.01f, 0});
    world.Tick(0.016f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(TemplatePoolTest, SceneManagerPoolsFromAddressesAfterTheirLoad) {
    testsupport::TempAssets files;
    files.Write("templates", "Effect/StarEffect_1", R"({"name": "Star"})");
    auto* mgr = GameObject::Create("Pools")->AddComponent<SceneObjectPoolManager>();
    ASSERT_EQ(SceneObjectPoolManager::Instance(), mgr);
    // The check for an existing pool looks at pools already listed, and a pool is listed when its
    // load completes. Two requests in the same frame therefore both pass the check and give two
    // pools.
    mgr->CreatePool("Effect/StarEffect_1", 3);
    mgr->CreatePool("Effect/StarEffect_1", 3);  // before the first completes: both load
    EXPECT_EQ(mgr->Spawn("Effect/StarEffect_1", {}), nullptr) << "not ready until loaded";
    world.Tick(0.016f);
    EXPECT_EQ(mgr->objectPool.Count(), 2u);
    GameObject* star = mgr->Spawn("Effect/StarEffect_1", {0, 1, 0});
    ASSERT_NE(star, nullptr);
    // The template file holds nothing but a name, so the control found here was added while the
    // pool was being set up.
    EXPECT_NE(star->GetComponent<PoolObjectControl>(), nullptr);
    mgr->CreatePool("Effect/StarEffect_1", 3);  // listed now: nothing happens
    world.Tick(0.016f);
    EXPECT_EQ(mgr->objectPool.Count(), 2u);
    GameObject::DestroyImmediate(&mgr->gameObject());
    EXPECT_EQ(SceneObjectPoolManager::Instance(), nullptr);
}

TEST_F(TemplatePoolTest, AssetConfiguredPoolStopsAtAnEmptyTemplate) {
    testsupport::TempAssets files;
    files.Write("templates", "Cube", R"({"name": "Cube"})");
    auto cfg = AssetConfiguredPool::FromJson("Shapes", nlohmann::json::parse(R"({"entries": [
        {"Name": "Cubes", "SerilizableObject": {"name": "CubeT", "Template": "Cube", "PreallocateAmount": 2}},
        {"Name": "", "SerilizableObject": {"name": "Empty", "Template": ""}},
        {"Name": "Later", "SerilizableObject": {"name": "L", "Template": "Cube"}}]})"));
    // The entries are taken in order. "Cubes" is built with two idle copies, the empty template in
    // the second entry ends the run, and "Later" is not reached although it is valid, so the count
    // is 1.
    cfg.InitPool(true);
    ASSERT_TRUE(cfg.ObjectPool);
    EXPECT_EQ(cfg.ObjectPool->Count(), 1u);
    EXPECT_EQ(cfg["Cubes"]->IdleCount(), 2);
    EXPECT_NE(GameObject::Find("Cubes"), nullptr) << "own parent per entry";
    EXPECT_TRUE(eng::Log::Contains("'Shapes' was not initialised correctly"));
}
