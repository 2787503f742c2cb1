/*
 * Checks how anchors, pivot, size and offset become a rectangle on the screen, and how it reacts
 * to a parent's scale and rotation, to the resolution and to moves made through the plain
 * Transform. The tests place boxes on a canvas, call ui.Layout() after their changes and then read
 * screenRect(). Expected rectangles are in pixels from the lower-left corner and assume 1280 x 720
 * until a test sets another resolution. Anchored positions and sizes are in canvas units, which
 * equal pixels only at scale 1.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "support/TempAssets.h"
#include "UiFixture.h"

using namespace eng;
using uitest::UiFixture;

namespace {
// A failure is reported at these lines and not at the caller's, so the text passed in is what
// tells which case went wrong. The tolerance allows for float rounding.
void ExpectRect(Rect r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

// The cases fill this by position, so the order of the fields must not change without the table.
struct Placement {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;  // at 1280 x 720
};

class RectTransformTest : public UiFixture {};
}  // namespace

// For the upper-right case the pivot lands at (1280 - 10, 720 - 10) = (1270, 710), and taking off
// the size 200 x 100 gives (1070, 610). When the anchors are apart, sizeDelta is added to the span
// between them: 1280 - 20 = 1260 wide and 720 - 40 = 680 high.
TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleOnTheScreen) {
    const Placement cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -50}, {100, 50}, {690, 285, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {1070, 610, 200, 100}},
        {"upper-left, pivot upper-left", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}, {0, 620, 300, 100}},
        {"stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 80}, {0, 5, 1280, 80}},
        {"stretched, pivot off centre, moved", {0, 0}, {1, 1}, {0, 0}, {10, 10}, {-100, -100}, {10, 10, 1180, 620}},
    };
    GameObject* canvas = MakeCanvas("Canvas");
    // Kept in the order of the cases, since the loop below pairs the two by index.
    std::vector<RectTransform*> rects;
    for (const Placement& c : cases) {
        auto* rt = Box(c.what, canvas, {}, {})->GetComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.anchoredPosition);
        rects.push_back(rt);
    }
    // One layout serves all cases, as the boxes are siblings and none depends on another.
    ui.Layout();
    for (size_t i = 0; i < rects.size(); ++i) {
        ExpectRect(rects[i]->screenRect(), cases[i].screen, cases[i].what);
        // Layout must not alter the authored position, so it is read back as well.
        EXPECT_NEAR(rects[i]->anchoredPosition().x, cases[i].anchoredPosition.x, 1e-3f) << cases[i].what;
        EXPECT_NEAR(rects[i]->anchoredPosition().y, cases[i].anchoredPosition.y, 1e-3f) << cases[i].what;
    }
}

// The panel's pivot is at (640 - 340, 360 - 160) = (300, 200). Doubling about it turns 400 x 200
// into 800 x 400 from (-100, 0) to (700, 400), and the children are placed and doubled with it.
TEST_F(RectTransformTest, ChildrenFollowTheirParentAndLocalScaleGrowsAboutThePivot) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = Box("Panel", canvas, {-340, -160}, {400, 200});  // (100, 100) .. (500, 300)
    GameObject* corner = Box("Corner", panel, {0, 0}, {20, 10});
    auto* crt = corner->GetComponent<RectTransform>();
    crt->SetAnchors({1, 1}, {1, 1});
    crt->set_pivot({1, 1});
    GameObject* inner = Box("Inner", panel, {0, 0}, {100, 100});
    // Anchored to all four sides, the box is the panel's 400 x 200 plus its own 100 x 100.
    inner->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});  // 500 x 300
    panel->transform().set_localScale({2, 2, 1});
    ui.Layout();
    ExpectRect(panel->GetComponent<RectTransform>()->screenRect(), {-100, 0, 800, 400}, "scaled panel");
    ExpectRect(crt->screenRect(), {660, 380, 40, 20}, "child at the panel's upper-right corner");
    ExpectRect(inner->GetComponent<RectTransform>()->screenRect(), {-200, -100, 1000, 600}, "stretched child");
    // World positions of interface objects are screen positions.
    EXPECT_NEAR(corner->transform().position().x, 700, 1e-3f);
    // The position is that of the pivot, which is the box's upper-right corner here and so the
    // scaled panel's corner (700, 400).
    EXPECT_NEAR(corner->transform().position().y, 400, 1e-3f);
}

TEST_F(RectTransformTest, ATurnedParentCarriesItsChildrenRoundItsPivot) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* pivot = Box("Pivot", canvas, {0, 0}, {10, 10});  // pivot at (640, 360)
    GameObject* card = Box("Card", pivot, {150, 0}, {100, 100});
    // The card's centre stays 150 from the pivot at (640, 360): to the right at 0 degrees, above
    // at 90 (360 + 150 = 510) and to the left at 180 (640 - 150 = 490). The card is square, so
    // quarter turns leave its extents at 100 x 100.
    const std::pair<float, Vector2> turns[] = {{0, {790, 360}}, {90, {640, 510}}, {180, {490, 360}}};
    for (const auto& [degrees, centre] : turns) {
        // The angle is set and not added, so each case stands by itself.
        pivot->transform().set_localEulerAngles({0, 0, degrees});
        ui.Layout();
        const std::string what = std::to_string(static_cast<int>(degrees)) + " degrees";
        // Upright still, and where the Transform's world position says.
        ExpectRect(card->GetComponent<RectTransform>()->screenRect(), {centre.x - 50, centre.y - 50, 100, 100}, what);
        EXPECT_NEAR(card->transform().position().x, centre.x, 1e-3f) << what;
        EXPECT_NEAR(card->transform().position().y, centre.y, 1e-3f) << what;
    }
}

// At 1920 x 1080 both sides grow by 1.5. The corner offset of 10 becomes 15 pixels, which puts the
// pivot at (1905, 1065); less the scaled size 300 x 150 that is (1605, 915).
TEST_F(RectTransformTest, CanvasScalesWithTheScreenAndAnchoredObjectsFollowTheirCorner) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* topRight = Box("TopRight", canvas, {-10, -10}, {200, 100})->GetComponent<RectTransform>();
    topRight->SetAnchors({1, 1}, {1, 1});
    topRight->set_pivot({1, 1});
    auto* centred = Box("Centred", canvas, {0, 0}, {100, 50})->GetComponent<RectTransform>();
    ui.Layout();
    ExpectRect(topRight->screenRect(), {1070, 610, 200, 100}, "at 1280 x 720");

    Platform::display().SetResolution(1920, 1080, false);
    ui.Layout();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor({1920, 1080}), 1.5f);
    ExpectRect(topRight->screenRect(), {1605, 915, 300, 150}, "at 1920 x 1080");
    ExpectRect(centred->screenRect(), {885, 502.5f, 150, 75}, "centred at 1920 x 1080");
    // The anchored position stays in canvas units while the world position below is in pixels.
    EXPECT_NEAR(topRight->anchoredPosition().x, -10, 1e-3f);
    EXPECT_NEAR(topRight->transform().position().x, 1905, 1e-3f);

    // Twice as wide at the same height: width and height weigh equally by default.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor({2560, 720}), std::sqrt(2.0f), 1e-5f);
}

TEST_F(RectTransformTest, AnObjectMovedThroughItsTransformStaysWhereItWasPut) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* rt = Box("Banner", canvas, {0, 0}, {100, 100})->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    ui.Layout();
    ExpectRect(rt->screenRect(), {-50, -50, 100, 100}, "anchored at the lower-left corner");

    // Layout has to take this over into the anchored position; if it placed the box from the old
    // one, the move would be lost.
    rt->transform().set_position({300, 200, 0});  // a world position is a screen position
    ui.Layout();
    ExpectRect(rt->screenRect(), {250, 150, 100, 100}, "where it was put");
    // The anchor is the screen's corner and the scale is 1, so the anchored position equals the
    // world position.
    EXPECT_NEAR(rt->anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 200, 1e-3f);

    // From then on it keeps that anchored position, also on a screen of another shape.
    Platform::display().SetResolution(2560, 720, false);
    ui.Layout();
    float s = std::sqrt(2.0f);
    // The pivot moves to 300 * s and half the scaled width is 50 * s, which leaves 250 * s; the
    // height works the same way.
    ExpectRect(rt->screenRect(), {250 * s, 150 * s, 100 * s, 100 * s}, "on a wider screen");
}

// The bar's pivot is its top edge, 10 below the screen's top at 710, so a height of 60 puts its
// lower edge at 650. With the side anchors apart and no extra width it spans the full 1280.
TEST_F(RectTransformTest, CanvasFromATemplateLaysOutItsAuthoredRects) {
    testsupport::TempAssets files;
    files.Write("templates", "UI/Hud", R"({"name": "Hud", "components": [{"type": "Canvas", "sortOrder": 3}],
      "children": [{"name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 60], "anchoredPosition": [0, -10]},
        {"type": "Image", "color": "#FF000080"}]}]})");
    GameObject* hud = GameObject::Instantiate(*world.assets().LoadTemplate("UI/Hud"));
    ASSERT_NE(hud, nullptr);
    ui.Layout();
    auto* bar = GameObject::Find("Hud/Bar")->GetComponent<RectTransform>();
    ExpectRect(bar->screenRect(), {0, 650, 1280, 60}, "a bar 10 below the top edge");
    EXPECT_EQ(hud->GetComponent<Canvas>()->sortOrder(), 3);
    // The last two hex digits of the colour are its alpha: 80 is 128 of 255.
    EXPECT_NEAR(bar->GetComponent<Image>()->color().a, 128 / 255.0f, 1e-6f);
}
