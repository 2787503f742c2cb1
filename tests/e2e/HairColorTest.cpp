// The hair colour: the backpack's colour panel with its presets and picker, the
// confirmation that saves it, and the saved colour on the models at the next start.
#include "engine/render/MeshRenderer.h"
#include "play/PlayerColorControl.h"
#include "support/GameFixture.h"

namespace {

// Works the colour panel through clicks and compares the places where the colour lives: the mesh
// of the object named Hair, the picker, and the PlayerColor entry on disk. One test follows a pick
// through confirmation and a restart, another dismisses the question box, and the last checks the
// hue function that supplies the first test's expected colour.
class HairColorTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
    }
    static eng::Color HubHair() {
        eng::GameObject* hair = eng::GameObject::Find("Hair");
        auto* mesh = hair ? hair->GetComponent<eng::MeshRenderer>() : nullptr;
        // Clear is returned when the object or its renderer is missing, so a comparison with a
        // real colour fails instead of reading through null.
        return mesh ? mesh->color : eng::Color::Clear();
    }
    eng::ColorPicker* Picker() { return ui().colorPicker.get(); }
};

TEST_F(HairColorTest, PresetsAndThePickerColourTheHairAndConfirmingSavesIt) {
    ASSERT_NE(Picker(), nullptr);
    ui().PackagePanel.SetActive(true);  // as the backpack button opens it
    ASSERT_TRUE(Click("ColorBtn"));
    ASSERT_TRUE(Active("ColorPanel"));
    for (int i : {1, 0}) {
        ASSERT_TRUE(Click("Color" + std::to_string(i), 0.1f));
        EXPECT_EQ(HubHair(), PlayerColorControl::defaultColor[i]);
        EXPECT_EQ(Picker()->color(), PlayerColorControl::defaultColor[i]) << "the picker shows the preset";
    }
    const eng::Color picked = eng::ColorPicker::HueAt(0.5f);  // cyan, the middle of the strip
    ASSERT_TRUE(Click("ColorPicker", 0.1f));
    EXPECT_EQ(HubHair(), picked);
    EXPECT_NE(FileOnDisk().Get<eng::Color>("PlayerColor"), picked) << "not saved before confirming";

    ASSERT_TRUE(Click("ColorCloseBtn"));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(FileOnDisk().Get<eng::Color>("PlayerColor"), picked);

    Restart();
    EXPECT_EQ(HubHair(), picked) << "the start puts the saved colour on the models";
}

TEST_F(HairColorTest, ClosingTheConfirmationKeepsThePanelOpenAndTheColourUnsaved) {
    ui().PackagePanel.SetActive(true);
    ASSERT_TRUE(Click("ColorBtn"));
    // A file without the entry is read as Clear both here and at the end, so the comparison also
    // works when no colour was ever saved.
    const eng::Color before = FileOnDisk().Get<eng::Color>("PlayerColor").value_or(eng::Color::Clear());
    ASSERT_TRUE(Click("Color1", 0.1f));
    ASSERT_TRUE(Click("ColorCloseBtn"));
    ASSERT_EQ(TipsText(), "确认修改为当前颜色吗？");
    ASSERT_TRUE(Click("CloseBtn"));
    EXPECT_TRUE(Active("ColorPanel"));
    EXPECT_EQ(HubHair(), PlayerColorControl::defaultColor[1]) << "the colour stays on the hair";
    EXPECT_EQ(FileOnDisk().Get<eng::Color>("PlayerColor").value_or(eng::Color::Clear()), before) << "not saved";
}

TEST_F(HairColorTest, TheHueStripRunsThroughTheColourWheel) {
    struct Case {
        float t;
        eng::Color colour;
    };
    // The strip covers the full circle: 1/6 is 60 degrees, yellow, and 4/6 is 240 degrees, blue.
    // Both ends are red, and -3, below the range, must give red too.
    for (const Case& c : {Case{0, {1, 0, 0, 1}}, Case{1.0f / 6, {1, 1, 0, 1}}, Case{0.5f, {0, 1, 1, 1}},
                          Case{4.0f / 6, {0, 0, 1, 1}}, Case{1, {1, 0, 0, 1}}, Case{-3, {1, 0, 0, 1}}}) {
        const eng::Color got = eng::ColorPicker::HueAt(c.t);
        EXPECT_NEAR(got.r, c.colour.r, 1e-5) << c.t;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5) << c.t;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5) << c.t;
    }
}

}  // namespace
