// The rainbow bridge in a scene: the build lays a point every 0.2 along z on
// the arc, as fast as the front moves (several in a long frame), the cloud
// rides the front, and the collider's mesh follows the line every frame; bad
// settings build nothing; a bridge without a collider loses its rigid body.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/GameBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/rainbow/RainbowBridge.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class RainbowBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameBoot::RegisterComponents();  // the game's layers, "Ground" among them
        eng::Log::Clear();
    }
    // The bridge at (5, 1, 0), turned 90° about y (its z runs along the world's
    // x), as levels author it: a line turned +90° about x and a cloud.
    RainbowBridge* Make(float length, float angle, float speed, bool collider, bool awake = true) {
        eng::GameObject* go = eng::GameObject::Create("RainbowBridge");
        go->transform().set_position({5, 1, 0});
        go->transform().set_eulerAngles({0, 90, 0});
        go->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        eng::GameObject* line = eng::GameObject::Create("Line");
        line->transform().SetParent(&go->transform(), false);
        line->transform().set_localPosition({0, 3, 0});  // put back to the origin at the start
        line->transform().set_localEulerAngles({90, 0, 0});
        auto* renderer = line->AddComponent<eng::LineRenderer>();
        renderer->useWorldSpace = false;
        renderer->alignment = eng::LineAlignment::TransformZ;
        renderer->width = 2;
        renderer->SetPositions({{7, 7, 7}});
        eng::GameObject::Create("Cloud")->transform().SetParent(&go->transform(), false);
        // Added last, as the scene loader would: fields first, then the start.
        go->SetActive(false);
        auto* bridge = go->AddComponent<RainbowBridge>();
        bridge->length = length;
        bridge->angle = angle;
        bridge->buildSpeed = speed;
        bridge->isAddCollider = collider;
        bridge->isBuildAwake = awake;
        go->SetActive(true);
        return bridge;
    }
    // A line point in the bridge's own space.
    static eng::Vector3 InBridge(const RainbowBridge& b, int i) {
        const eng::LineRenderer& line = *b.line();
        return b.transform().InverseTransformPoint(line.transform().TransformPoint(line.GetPosition(i)));
    }
    static eng::GameObject* ColliderOf(const RainbowBridge& b) {
        eng::Transform* t = b.transform().Find("Collider");
        return t ? &t->gameObject() : nullptr;
    }

    eng::World world;
};

TEST_F(RainbowBridgeTest, TheDefaultBridgeGrowsAlongItsArcForASecondWithTheCloudAndTheColliderFollowing) {
    RainbowBridge* b = Make(10, 90, 10, true);
    world.RunFrames(1, kFrame);
    EXPECT_TRUE(eng::Log::Contains("Height: 2.07107"));
    EXPECT_NEAR(b->radius, 7.0710678f, 1e-5f);
    EXPECT_NEAR(b->centreZ, 5, 1e-5f);
    EXPECT_NEAR(b->centreDepth, 5, 1e-5f);
    EXPECT_EQ(b->line()->transform().localPosition(), eng::Vector3{});
    EXPECT_EQ(b->line()->positionCount(), 1) << "the build waits a frame before its first point";
    EXPECT_EQ(b->line()->GetPosition(0), eng::Vector3{});
    eng::GameObject* collider = ColliderOf(*b);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->layer(), eng::Layers::NameToLayer("Ground"));
    ASSERT_NE(b->meshCollider(), nullptr);

    int frames = 1;
    while (!b->buildDone && frames < 600) {
        world.RunFrames(1, kFrame);
        ++frames;
        // The collider's mesh is the line's ribbon as it stands this frame.
        EXPECT_EQ(b->meshCollider()->vertices().size(), 2u * static_cast<size_t>(b->line()->positionCount()));
        if (frames == 31) {
            // Half way: the front is near the middle, and the bridge can be stood on there.
            const eng::Vector3 middle = b->transform().TransformPoint({0, 0, 4.8f});
            auto hit = eng::Physics::Raycast(middle + eng::Vector3::Up() * 5, eng::Vector3::Down(), 10);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, b->meshCollider());
            EXPECT_NEAR(hit->point.y - 1, b->ArcHeight(4.8f), 0.02f);
        }
    }
    EXPECT_NEAR(frames, 61, 2) << "length / speed: one second of frames after the first";

    ASSERT_EQ(b->pointIndex, 50);
    ASSERT_EQ(b->line()->positionCount(), 51);
    for (int i = 0; i <= 50; ++i) {
        const eng::Vector3 p = InBridge(*b, i);
        EXPECT_NEAR(p.x, 0, 1e-4f);
        EXPECT_NEAR(p.z, 0.2f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_NEAR(p.y, b->ArcHeight(p.z), 1e-4f) << i;
    }
    EXPECT_NEAR(InBridge(*b, 25).y, 2.0710678f, 1e-4f);
    eng::Transform* cloud = b->transform().Find("Cloud");
    EXPECT_NEAR(cloud->localPosition().z, 10, 1e-4f);
    EXPECT_NEAR(cloud->localPosition().y, b->ArcHeight(10), 1e-4f);
    EXPECT_NE(b->GetComponent<eng::Rigidbody>(), nullptr) << "a bridge with a collider keeps its body";

    // Built, it stays as it is.
    world.RunFrames(30, kFrame);
    EXPECT_EQ(b->line()->positionCount(), 51);
}

TEST_F(RainbowBridgeTest, ALongFrameLaysSeveralPointsAtOnceAndNeverRunsPastTheFarEnd) {
    RainbowBridge* b = Make(10, 180, 10, true);
    world.RunFrames(1, kFrame);
    world.RunFrames(1, 0.25f);  // the front moves 2.5: a point every 0.2 of it
    EXPECT_EQ(b->pointIndex, 13);
    EXPECT_EQ(b->meshCollider()->vertices().size(), 28u) << "the collider follows in the same frame";
    EXPECT_NEAR(b->transform().Find("Cloud")->localPosition().z, 2.5f, 1e-4f);
    world.RunFrames(3, 1.0f);  // hitches of the longest frame the world allows, past the end
    EXPECT_TRUE(b->buildDone);
    EXPECT_EQ(b->pointIndex, 50) << "the last point at the first step not short of the far end";
    EXPECT_NEAR(b->transform().Find("Cloud")->localPosition().z, 10, 1e-4f);
    for (const eng::Vector3& v : b->meshCollider()->vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    for (int i = 0; i < b->line()->positionCount(); ++i) EXPECT_FALSE(std::isnan(InBridge(*b, i).y)) << i;
}

TEST_F(RainbowBridgeTest, BadSettingsLogAndBuildNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float length, angle, speed;
    } cases[] = {{0, 90, 10}, {-4, 90, 10}, {10, 90, 0}, {10, 90, -1}, {10, 0, 10}, {10, 200, 10}, {nan, 90, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.angle << " " << c.speed);
        eng::Log::Clear();
        RainbowBridge* b = Make(c.length, c.angle, c.speed, true);
        world.RunFrames(10, kFrame);
        EXPECT_TRUE(eng::Log::Contains("彩虹桥"));
        EXPECT_FALSE(eng::Log::Contains("Height:"));
        EXPECT_EQ(b->line()->positionCount(), 1);
        EXPECT_EQ(ColliderOf(*b), nullptr);
        EXPECT_EQ(b->transform().Find("Cloud")->localPosition(), eng::Vector3{});
        eng::GameObject::Destroy(&b->gameObject());
        world.RunFrames(1, kFrame);
    }
}

TEST_F(RainbowBridgeTest, ADrawnOnlyBridgeLosesItsBodyAndWaitsForItsMessageWhenNotBuiltAtOnce) {
    RainbowBridge* b = Make(4, 90, 10, false, false);
    world.RunFrames(30, kFrame);
    EXPECT_EQ(b->GetComponent<eng::Rigidbody>(), nullptr);
    EXPECT_EQ(b->line()->positionCount(), 1) << "no build until someone asks";
    b->gameObject().SendMessage("BuildBridge");
    world.RunFrames(60, kFrame);
    EXPECT_TRUE(b->buildDone);
    EXPECT_EQ(b->pointIndex, 20);
    EXPECT_EQ(ColliderOf(*b), nullptr) << "only drawn";
    // Asked again, it starts over on the same line.
    b->BuildBridge();
    EXPECT_EQ(b->line()->positionCount(), 1);
    world.RunFrames(60, kFrame);
    EXPECT_EQ(b->pointIndex, 20);
}

}  // namespace
