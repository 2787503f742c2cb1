// The price chart: one dot per entry inside its rectangle, joined by runs of
// small unrotated squares, drawn again only after SetDirty.
#include <gtest/gtest.h>

#include "engine/assets/ObjectLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/InterfaceComponents.h"
#include "ui/LineChart.h"

namespace {

TEST(LineChartTest, EntriesBecomeDotsJoinedByRunsWithinTheRectangle) {
    RegisterInterfaceComponents();
    eng::World world;
    eng::LoadContext ctx("test.json");
    eng::GameObject* go =
        eng::ObjectLoader::Build(nlohmann::json::parse(R"({"name": "LineChart", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 120]},
            {"type": "LineChart", "dotSize": 10, "stepSize": 5, "xMin": -1, "xMax": 5}]})"),
                                 nullptr, ctx);
    ASSERT_NE(go, nullptr);
    world.Wake(*go);
    auto* chart = go->GetComponent<LineChart>();
    chart->AddEntry(-1, 400);
    chart->AddEntry(0, 400);
    chart->AddEntry(1, -50);
    world.RunFrames(1);
    EXPECT_EQ(go->transform().childCount(), 0) << "nothing is drawn before SetDirty";
    chart->SetDirty();
    world.RunFrames(1);
    ASSERT_EQ(go->transform().childCount(), 1);
    eng::Transform& drawing = *go->transform().GetChild(0);
    int dots = 0, squares = 0;
    for (eng::Transform* t : drawing.children()) {
        auto* rect = t->gameObject().GetComponent<eng::RectTransform>();
        const eng::Vector2 p = rect->anchoredPosition();
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 300);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 120);
        EXPECT_EQ(t->localRotation(), eng::Quaternion::Identity());
        (rect->sizeDelta().x == 10 ? dots : squares)++;
    }
    EXPECT_EQ(dots, 3);
    EXPECT_GT(squares, 10);
    // The lowest value sits at the bottom margin; x = 5, the end of the fixed range, is free.
    EXPECT_FLOAT_EQ(chart->PointOf({1, -50}).y, 10);
    EXPECT_FLOAT_EQ(chart->PointOf({5, 0}).x, 290);

    chart->Clear();
    chart->SetDirty();
    world.RunFrames(2);
    ASSERT_EQ(go->transform().childCount(), 1) << "the old drawing is replaced";
    EXPECT_EQ(go->transform().GetChild(0)->childCount(), 0);
}

}  // namespace
