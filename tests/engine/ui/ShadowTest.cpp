/*
 * Feeds a quad of four vertices through Shadow and Outline and checks the order, place and colour
 * of what comes out. Vertex order is draw order, so the copies come before the plain quad.
 */
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Outline.h"

using namespace eng;

namespace {
std::vector<UiVertex> Quad() {
    Color c{1, 1, 1, 0.5f};
    return {{{0, 0}, c, {}, {}}, {{10, 0}, c, {}, {}}, {{10, 10}, c, {}, {}}, {{0, 10}, c, {}, {}}};
}
}  // namespace

TEST(ShadowTest, ShadowsDrawFirstAndThePlainGraphicLast) {
    World world;
    GameObject* go = GameObject::Create("Label");
    auto* shadow = go->AddComponent<Shadow>();
    shadow->set_effectColor({0, 0, 0, 0.8f});
    shadow->set_effectDistance({2, -3});
    std::vector<UiVertex> v = Quad();
    shadow->ModifyMesh(v);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[2].position, (Vector2{12, 7}));
    // 0.8 from the effect times 0.5 from the quad.
    EXPECT_FLOAT_EQ(v[2].color.a, 0.4f) << "the shadow takes the graphic's alpha";
    EXPECT_EQ(v[6].position, (Vector2{10, 10}));
    EXPECT_EQ(v[6].color, (Color{1, 1, 1, 0.5f}));

    auto* outline = GameObject::Create("Title")->AddComponent<Outline>();
    v = Quad();
    outline->ModifyMesh(v);
    // Four shifted copies and the plain quad: 4 * 4 + 4.
    ASSERT_EQ(v.size(), 20u);
    EXPECT_EQ(v[16].position, (Vector2{0, 0})) << "plain last";
    EXPECT_EQ(v[0].position, (Vector2{1, -1}));
    EXPECT_EQ(v[12].position, (Vector2{-1, 1}));

    // The step itself, applied range after range, as an eightfold outline would.
    v = Quad();
    // Each step adds four vertices and moves on to the range it added, so eight steps give 4 + 8 *
    // 4 = 36 and the plain quad starts at 32.
    for (size_t start = 0, i = 0; i < 8; ++i) {
        size_t end = v.size();
        shadow->ApplyShadow(v, Color::Black(), start, end, 1, 1);
        start = end;
    }
    EXPECT_EQ(v.size(), 36u);
    EXPECT_EQ(v[32].color, (Color{1, 1, 1, 0.5f}));
}
