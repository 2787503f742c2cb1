/*
 * Checks the object tree of a world: poses through parents, lookup, copying, destruction, sibling
 * order and messages. Each test builds a small tree in the fixture's fresh world and reads it back
 * at once; a frame is run just where destruction has to complete. A small component with a
 * reference and a number stands in for game code in the lookup, copy and message tests.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
class HierarchyTest : public ::testing::Test {
protected:
    World world;
};

// Holds one reference that may point into its own tree or out of it, and a plain value that a copy
// must carry over.
struct Holder : Component {
    Ref<GameObject> target;
    int value = 0;
    // Hands the reference to the map built for a copy. Without this the copy's target would still
    // name the child of the original.
    void RemapRefs(const RefRemap& m) override { target.Remap(m); }
};

// Compares with a tolerance, since a turn by 90 degrees leaves small rounding errors where exact
// zeros are expected.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(HierarchyTest, WorldPoseThroughParentsAndReparenting) {
    GameObject* p = GameObject::Create("P");
    p->transform().set_position({10, 0, 0});
    p->transform().set_localEulerAngles({0, 90, 0});
    p->transform().set_localScale({2, 2, 2});
    GameObject* c = GameObject::Create("C", &p->transform());
    c->transform().set_localPosition({0, 0, 1});
    // Rotating +90 about Y takes forward (0,0,1) to right (1,0,0); scale doubles it.
    ExpectNear(c->transform().position(), {12, 0, 0});
    ExpectNear(c->transform().forward(), {1, 0, 0});

    // With true the world pose is kept, so the local scale takes over the 2 that came from the
    // parent.
    c->transform().SetParent(nullptr, true);
    ExpectNear(c->transform().position(), {12, 0, 0});
    ExpectNear(c->transform().localScale(), {2, 2, 2});

    // With false the local numbers are kept and now count from p: the object jumps from {12, 0, 0}
    // to {10, 0, -24} in the world, as 12 is doubled and right is turned to backward.
    c->transform().SetParent(&p->transform(), false);
    ExpectNear(c->transform().localPosition(), {12, 0, 0});
}

TEST_F(HierarchyTest, FindByNamePathTagAndType) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    GameObject* c = GameObject::Create("C", &b->transform());
    c->set_tag("Player");
    c->AddComponent<Holder>();
    // A bare name matches at any depth, a path with slashes is followed from a root, and Find on a
    // transform starts at its children.
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    EXPECT_EQ(GameObject::Find("B/C"), nullptr) << "a path starts at a root";
    EXPECT_EQ(a->transform().Find("B/C"), &c->transform());
    EXPECT_EQ(GameObject::FindWithTag("Player"), c);
    EXPECT_EQ(GameObject::FindObjectOfType<Holder>(), c->GetComponent<Holder>());
    EXPECT_EQ(a->GetComponentInChildren<Holder>(), c->GetComponent<Holder>());
    // The search upward begins with the object itself, not with its parent.
    EXPECT_EQ(c->GetComponentInParent<Holder>(), c->GetComponent<Holder>());
    // Switching off the parent is enough to hide c, whose own flag is untouched.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("C"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(GameObject::FindObjectOfType<Holder>(true), nullptr);
}

TEST_F(HierarchyTest, InstantiateCopiesTreeAndPointsInternalReferencesAtTheCopy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* inner = GameObject::Create("Inner", &root->transform());
    GameObject* outside = GameObject::Create("Outside");
    auto* h = root->AddComponent<Holder>();
    h->target = inner;
    h->value = 7;
    auto* h2 = inner->AddComponent<Holder>();
    // This target is not part of the copied tree, so the map has nothing to replace it with.
    h2->target = outside;

    GameObject* copy = GameObject::Instantiate(*root, {1, 2, 3}, Quaternion::Identity());
    ASSERT_NE(copy, root);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    GameObject* copiedInner = &copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(ch->target.get(), copiedInner);
    EXPECT_EQ(copiedInner->GetComponent<Holder>()->target.get(), outside) << "outside references stay";
    ExpectNear(copy->transform().position(), {1, 2, 3});
}

TEST_F(HierarchyTest, DestroyingAParentDestroysChildren) {
    GameObject* p = GameObject::Create("P");
    // A Ref, not a pointer, because the child is freed during the tick below and must then read as
    // none.
    Ref<GameObject> child = GameObject::Create("C", &p->transform());
    GameObject::Destroy(p);
    EXPECT_TRUE(child);
    EXPECT_EQ(GameObject::Find("C"), nullptr) << "marked objects are no longer found";
    world.Tick(0.016f);
    EXPECT_FALSE(child);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(HierarchyTest, SiblingOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", &p->transform());
    GameObject* b = GameObject::Create("b", &p->transform());
    // The order a, b becomes b, a, which puts a at index 1.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, SendMessageReachesRegisteredHandlers) {
    GameObject* go = GameObject::Create("G");
    auto* h = go->AddComponent<Holder>();
    // The handler is registered for this component under a name. It captures h bare, so it must
    // not be called after the component is gone.
    MessageTable::Add(h, "Bump", [h] { ++h->value; });
    go->SendMessage("Bump");
    // A message without a handler is ignored, so the count stays at 1.
    go->SendMessage("Other");
    EXPECT_EQ(h->value, 1);
}
