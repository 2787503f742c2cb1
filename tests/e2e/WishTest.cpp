// The character's wish as the player meets it in the backpack: the wish button's
// hint for each kind of wish, an expired wish's message and the first
// depression prompt, and a restart that gives an open wish ten more minutes.
#include "data/ItemId.h"
#include "engine/ui/RichText.h"
#include "support/GameFixture.h"

namespace {

class WishTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        GameSettings::Get().FirstGuide.MoodTipsShown =
            1;  // the backpack's own first prompt is seen
    }
    // An open wish for that cola with its deadline minutes away.
    static void Wish(int kind, int colaId, int minutes = 5) {
        WantInfo& w = GameData::Get().Want;
        w = WantInfo::CreateWant(kind);
        w.WantedItemId = colaId;
        w.SetTextsFor(colaId);
        w.StartTime = eng::WallClock::Now();
        w.DeadlineTime = w.StartTime.AddMinutes(minutes);
        SaveLoadManager::Instance()->SaveWant();
    }
    void OpenBackpack() { ASSERT_TRUE(Click("PackageBtn")); }
};

TEST_F(WishTest, TheWishButtonTellsHowToGetEachKindOfCola) {
    struct Case {
        int kind, cola;
        std::string extra;
    };
    const Case cases[] = {
        {0, ItemId::MakeColaId(0, 1, 1, 3, 0, 0), "\n点击确认查看详细配方。"},
        {1, ItemId::MakeColaId(2, 0, 2, 0, 1, 0), "\n可以用Cool可乐和糖加工制作而成。"},
        {1, ItemId::MakeColaId(2, 1, 1, 0, 2, 0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cola);
        Wish(c.kind, c.cola);
        OpenBackpack();
        ASSERT_TRUE(Active("WantPanel"));
        ASSERT_TRUE(Click("WantBtn"));
        EXPECT_EQ(TipsText(), eng::richtext::Plain(GameData::Get().Want.WantText) + c.extra);
        ASSERT_TRUE(Click("ConfirmBtn"));
        if (!c.extra.empty() && c.kind == 0) {
            // The confirm of a home-made cola's hint lists its materials.
            ASSERT_TRUE(RunUntil([] { return !TipsText().empty(); }, 2));
            EXPECT_NE(TipsText().find("需要：\n糖 X 1\n冰 X 1\n可乐原浆 X 1\n"), std::string::npos) << TipsText();
            ASSERT_TRUE(Click("ConfirmBtn"));
        }
        EXPECT_FALSE(Active("SeeWantToDoTips")) << "read once, the hint stops blinking";
        EXPECT_EQ(GameSettings::Get().FirstGuide.WantTipsShown, 1);
        ASSERT_TRUE(Click("PackageCloseBtn"));
    }
}

TEST_F(WishTest, AnExpiredWishSaysWhyAndLeadsToTheFirstDepressionPrompt) {
    Wish(0, ItemId::MakeColaId(0, 0, 1, 2, 0, 0));
    const std::string why = eng::richtext::Plain(GameData::Get().Want.FailText);
    eng::WallClock::Advance(eng::TimeSpan::FromMinutes(6));
    OpenBackpack();
    EXPECT_EQ(TipsText(), why);
    EXPECT_FALSE(Active("WantPanel"));
    EXPECT_EQ(character().Mood, static_cast<int>(Mood::Depressive));
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(RunUntil([] { return Active("FirstDepressiveTipsBtn"); }, 1));
    ASSERT_TRUE(Click("FirstDepressiveTipsBtn"));
    EXPECT_EQ(GameSettings::Get().FirstGuide.DepressiveTipsShown, 1);

    // The next opening, long after, finds the mood unchanged and makes no wish.
    ASSERT_TRUE(Click("PackageCloseBtn"));
    eng::WallClock::Advance(eng::TimeSpan::FromMinutes(30));
    OpenBackpack();
    EXPECT_EQ(GameData::Get().Want.IsDone, 1);
}

TEST_F(WishTest, ARestartGivesAnOpenWishTenMoreMinutes) {
    Wish(1, ItemId::MakeColaId(2, 0, 1, 0, 0, 0), 1);
    eng::WallClock::Advance(eng::TimeSpan::FromSeconds(50));
    Restart();
    EXPECT_EQ(GameData::Get().Want.IsDone, 0);
    EXPECT_EQ(GameData::Get().Want.DeadlineTime, eng::WallClock::Now().AddMinutes(10));
    eng::WallClock::Advance(eng::TimeSpan::FromMinutes(9));
    OpenBackpack();
    EXPECT_TRUE(Active("WantPanel")) << "still open";
}

}  // namespace
