// The test driver acts as a pointer would, and says why when it cannot.
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

using namespace eng;
using uitest::UiFixture;

namespace {
// A canvas with one button for each way a click can go: reachable, not interactable, covered and
// inactive, plus a box with nothing to hit.
class UiDriverTest : public UiFixture {
protected:
    UiDriverTest() {
        canvas = MakeCanvas("Canvas");
        GameObject* store = Box("StorePanel", canvas, {0, 0}, {600, 400});
        MakeButton("BuyBtn", store, {0, -100}, {120, 40}, &buys);
        MakeButton("SortBtn", store, {200, -100}, {120, 40}, nullptr)->set_interactable(false);
        MakeButton("CloseBtn", store, {-200, -100}, {120, 40}, &closes);
        // Has the same centre as CloseBtn and comes after it among the children, so it lies on top
        // and takes the pointer there.
        Picture("Cover", store, {-200, -100}, {50, 50});
        GameObject* hidden = Box("OilPanel", canvas, {0, 0}, {100, 100});
        MakeButton("OilBuyBtn", hidden, {0, 0}, {50, 50}, nullptr);
        hidden->SetActive(false);
        // Only a RectTransform: without a graphic there is nothing for the pointer to hit.
        Box("Empty", canvas, {0, 300}, {50, 50});
    }
    GameObject* canvas;
    int buys = 0, closes = 0;
};

struct Failure {
    const char* path;
    const char* logged;
};
}  // namespace

TEST_F(UiDriverTest, ClickReachesAButtonThatIsThere) {
    EXPECT_TRUE(UiDriver::Click("Canvas/StorePanel/BuyBtn"));
    EXPECT_TRUE(UiDriver::Click("BuyBtn")) << "a bare name is searched for like GameObject::Find does";
    EXPECT_EQ(buys, 2);
}

TEST_F(UiDriverTest, ClickFailsWithALineThatSaysWhy) {
    // The points in the lines are screen pixels: CloseBtn at (-200, -100) from the centre (640,
    // 360) is (440, 260), and Empty at (0, 300) is (640, 660). An inactive object is still found,
    // by path or by bare name, so it gets its own reason and not "no such object".
    const Failure cases[] = {
        {"Canvas/StorePanel/NoSuchBtn", "Click Canvas/StorePanel/NoSuchBtn: no such object"},
        {"Canvas/OilPanel/OilBuyBtn", "Click Canvas/OilPanel/OilBuyBtn: the object is inactive"},
        {"OilBuyBtn", "Click OilBuyBtn: the object is inactive"},
        {"Canvas/StorePanel/SortBtn", "Click Canvas/StorePanel/SortBtn: not interactable"},
        {"Canvas/StorePanel/CloseBtn", "Click Canvas/StorePanel/CloseBtn: covered by Canvas/StorePanel/Cover at (440, 260)"},
        {"Canvas/Empty", "Click Canvas/Empty: nothing takes the pointer at (640, 660)"},
    };
    for (const Failure& c : cases) {
        EXPECT_FALSE(UiDriver::Click(c.path)) << c.path;
        EXPECT_TRUE(Log::Contains(c.logged)) << "expected the line: " << c.logged;
    }
    // The covered click must not reach the button underneath.
    EXPECT_EQ(closes, 0);

    // It has a Button but no canvas above it, so there is no place on the screen to click.
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<Button>();
    EXPECT_FALSE(UiDriver::Click("Loose"));
    EXPECT_TRUE(Log::Contains("Click Loose: the object is not on an enabled canvas"));
}

TEST_F(UiDriverTest, PressAndReleaseHoldThePointerBetweenThem) {
    Image* jump = Picture("JumpBtn", canvas, {500, -300}, {100, 100});
    auto* trigger = jump->gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Set(PointerEventKind::Down, [&](PointerEvent&) { seen.push_back("down"); });
    trigger->Set(PointerEventKind::Up, [&](PointerEvent&) { seen.push_back("up"); });

    // Nothing is pressed yet, so this fails without firing Up; seen holds only "down" after the
    // press below.
    EXPECT_FALSE(UiDriver::Release("Canvas/JumpBtn"));
    EXPECT_TRUE(Log::Contains("Release Canvas/JumpBtn: the pointer is not pressed"));
    EXPECT_TRUE(UiDriver::Press("Canvas/JumpBtn"));
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    // The press has to outlast frames, as a held button does.
    world.RunFrames(3);
    EXPECT_TRUE(ui.isPointerDown());
    EXPECT_TRUE(UiDriver::Release("Canvas/JumpBtn"));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiDriverTest, SetSliderAndEndEditGoThroughTheWidgetsRules) {
    auto* slider = Picture("BGMVolumeSlider", canvas, {0, 250}, {300, 30})->gameObject().AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    EXPECT_TRUE(UiDriver::SetSlider("Canvas/BGMVolumeSlider", 0.25f));
    // 7 is clamped to the slider's maximum of 1, and the listener hears the clamped value.
    EXPECT_TRUE(UiDriver::SetSlider("Canvas/BGMVolumeSlider", 7));
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1}));
    EXPECT_FALSE(UiDriver::SetSlider("Canvas/StorePanel/BuyBtn", 1));
    EXPECT_TRUE(Log::Contains("SetSlider Canvas/StorePanel/BuyBtn: has no Slider"));

    auto* field = Picture("GameKeyInput", canvas, {0, 200}, {300, 30})->gameObject().AddComponent<InputField>();
    field->set_characterLimit(12);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    // Sixteen characters go in and the limit of 12 keeps the first twelve.
    EXPECT_TRUE(UiDriver::EndEdit("Canvas/GameKeyInput", "ABCD1234EFGH5678"));
    EXPECT_EQ(ended, std::vector<std::string>{"ABCD1234EFGH"});
    EXPECT_FALSE(field->isFocused());
    // A press elsewhere would end an edit that was still open, so the count would show a second
    // end.
    UiDriver::Click("Canvas/StorePanel/BuyBtn");
    EXPECT_EQ(ended.size(), 1u) << "the edit ended once";
}
