// The change counters that caches of derived data (the interface layout) rely on.
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
// One row of the table: an action and the counters it must move. A false flag is checked as well,
// so an action that moves the wrong counter fails.
struct Change {
    const char* what;
    std::function<void()> run;
    bool pose, hierarchy;
};
}  // namespace

TEST(ChangeCountersTest, EveryPoseAndTreeChangeMovesItsCounter) {
    World world;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    GameObject* c = GameObject::Create("C", &a->transform());
    Transform& t = b->transform();
    // The rows share one tree and run in order, each on what the one before left. SetParent with
    // false keeps the local pose and moves just the hierarchy counter, though the world pose can
    // change; a cache of world poses has to watch both counters.
    const Change changes[] = {
        {"local position", [&] { t.set_localPosition({1, 0, 0}); }, true, false},
        {"local rotation", [&] { t.set_localEulerAngles({0, 10, 0}); }, true, false},
        {"local scale", [&] { t.set_localScale({2, 2, 2}); }, true, false},
        {"world position", [&] { t.set_position({0, 1, 0}); }, true, false},
        {"world rotation", [&] { t.LookAt({5, 0, 5}); }, true, false},
        {"rotate", [&] { t.Rotate({0, 5, 0}); }, true, false},
        {"sibling order", [&] { t.SetAsLastSibling(); }, false, true},
        {"parent", [&] { t.SetParent(&c->transform(), false); }, false, true},
        {"activity", [&] { b->SetActive(false); }, false, true},
        {"creation", [&] { GameObject::Create("D", &a->transform()); }, false, true},
        {"destruction", [&] { GameObject::Destroy(c); }, false, true},
    };
    for (const Change& ch : changes) {
        // The counters are static totals, so each row compares before with after. A change may
        // move its counter by more than one.
        uint64_t pose = Transform::poseChanges(), tree = Transform::hierarchyChanges();
        ch.run();
        EXPECT_EQ(Transform::poseChanges() != pose, ch.pose) << ch.what;
        EXPECT_EQ(Transform::hierarchyChanges() != tree, ch.hierarchy) << ch.what;
    }
    // Destroy has only marked c and no frame has run, so t, now below c, can still be read.
    uint64_t pose = Transform::poseChanges(), tree = Transform::hierarchyChanges();
    (void)t.position();
    (void)a->transform().Find("B");
    EXPECT_EQ(Transform::poseChanges(), pose) << "reading changes nothing";
    EXPECT_EQ(Transform::hierarchyChanges(), tree);
}
