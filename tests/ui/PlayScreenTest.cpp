// The play screen's score, energy bar, heart rows and jump and kick buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using eng::GameObject;

namespace {
class PlayScreenTest : public HubFixture {
protected:
    PlayScreenTest() : ui(MakeHub()) {
        ui.HideMainUI();
        ui.ResetGamingUI();
    }
    std::string Text(UiRef<eng::Text>& t) { return t.get()->text(); }
    // What each icon of a row shows: N normal, E extra, 0 empty, - hidden.
    static std::string Row(eng::Transform* row) {
        std::string out;
        for (eng::Transform* icon : row->children()) {
            if (!icon->gameObject().activeSelf()) {
                out += '-';
                continue;
            }
            const bool normal = icon->Find("NormalHeart")->gameObject().activeSelf();
            const bool extra = icon->Find("ExtHeart")->gameObject().activeSelf();
            const bool empty = icon->Find("EmptyHeart")->gameObject().activeSelf();
            out += normal && !extra && !empty   ? 'N'
                   : extra && !normal && !empty ? 'E'
                   : empty && !normal && !extra ? '0'
                                                : '?';
        }
        return out;
    }
    UIManager& ui;
};
}  // namespace

TEST_F(PlayScreenTest, ScoreNowOrAfterADelayOfGameTime) {
    ui.SetScore(50, 0.5f);
    ui.SetScore(60, 0);
    EXPECT_EQ(Text(ui.Score), "60");
    Run(0.45f);
    EXPECT_EQ(Text(ui.Score), "60");
    Run(0.1f);
    EXPECT_EQ(Text(ui.Score), "50");
}

TEST_F(PlayScreenTest, EnergyIsRoundedUpAndTheBarFilled) {
    ui.SetEnergy(7.2f, 10);
    EXPECT_EQ(Text(ui.CurEnergy), "8");
    EXPECT_EQ(Text(ui.MaxEnergy), "10");
    EXPECT_NEAR(ui.EnergyFiledImage.get()->fillAmount(), 0.72f, 1e-5f);
    ui.SetEnergy(3, 0);
    EXPECT_EQ(Text(ui.CurEnergy), "3");
    EXPECT_EQ(Text(ui.MaxEnergy), "0");
    EXPECT_EQ(ui.EnergyFiledImage.get()->fillAmount(), 0);
}

TEST_F(PlayScreenTest, HeartRowsFillUpFromThePoolAndShowEachKind) {
    eng::Transform* row = ui.HeartRoot.transform();
    ASSERT_EQ(row->childCount(), 0);
    ui.ShowHearts(row, 2, 1, 5, true);
    EXPECT_EQ(row->childCount(), 16);
    EXPECT_EQ(Row(row), "NNE00-----------");
    ui.ShowHearts(row, 2, 1, 5, false);
    EXPECT_EQ(Row(row), "NNE-------------");
    ui.ShowHearts(row, 13, 3, 16, true);
    EXPECT_EQ(row->childCount(), 16) << "a full row is not topped up again";
    EXPECT_EQ(Row(row), "NNNNNNNNNNNNNEEE");
}

TEST_F(PlayScreenTest, JumpAndKickButtonsFollowTheSwappedSetting) {
    std::vector<std::string> events;
    ui.OnJumpBtnClickDown = [&] { events.push_back("jump down"); };
    ui.OnJumpBtnClickUp = [&] { events.push_back("jump up"); };
    ui.OnKickBtnClickDown = [&] { events.push_back("kick down"); };
    ui.OnKickBtnClickUp = [&] { events.push_back("kick up"); };
    auto scale = [](UiRef<eng::Image>& img) { return img.transform()->localScale().x; };
    auto sprite = [](UiRef<eng::Image>& img) {
        const eng::Sprite* s = img.get()->activeSprite();
        return s ? s->name : std::string();
    };

    ASSERT_TRUE(eng::UiDriver::Press("JumpBtn"));
    EXPECT_EQ(scale(ui.JumpImage), 0.8f);
    ASSERT_TRUE(eng::UiDriver::Release("JumpBtn"));
    EXPECT_EQ(scale(ui.JumpImage), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"jump down", "jump up"}));
    EXPECT_EQ(sprite(ui.JumpImage), "JumpImage");

    events.clear();
    GameSettings::Get().Inverse = 1;
    ui.BindJumpKickButtons();
    world.RunFrames(2);
    ASSERT_TRUE(eng::UiDriver::Press("KickBtn"));
    EXPECT_EQ(scale(ui.KickImage), 0.8f) << "the pressed button's own picture shrinks";
    ASSERT_TRUE(eng::UiDriver::Release("KickBtn"));
    EXPECT_TRUE(eng::UiDriver::Click("JumpBtn"));
    EXPECT_EQ(events, (std::vector<std::string>{"jump down", "jump up", "kick down", "kick up"}))
        << "the old triggers no longer fire";
    EXPECT_EQ(sprite(ui.KickImage), "JumpImage");
    EXPECT_EQ(sprite(ui.JumpImage), "KickImage");
}

TEST_F(PlayScreenTest, CarriedItemButtonsRaiseTheirSlotAndKeepTheirCooldownPictures) {
    std::vector<int> slots;
    ui.OnSelfItemBtnClick = [&](int i) { slots.push_back(i); };
    EXPECT_TRUE(eng::UiDriver::Click("HubCanvas/GamingUI/TouchPanel/SelfItemBtnRoot/3"));
    EXPECT_TRUE(eng::UiDriver::Click("HubCanvas/GamingUI/TouchPanel/SelfItemBtnRoot/0"));
    EXPECT_EQ(slots, (std::vector<int>{3, 0}));
    ASSERT_EQ(ui.selfItemCdImage.size(), 5u);
    for (auto& cd : ui.selfItemCdImage) EXPECT_TRUE(cd);
}
