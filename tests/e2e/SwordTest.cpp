// The sword trial played as a player plays it, headless: the Shift item used
// from the backpack, the pull button held with the pointer, the result, the
// reward message and the back button. A win leaves one unlimited sword in the
// save file, also after a second win; too few hearts lose; neither changes the
// character.
#include <string>

#include "scenes/sword/SwordSceneManager.h"
#include "support/GameFixture.h"

namespace {

constexpr int kShift = 2000207;
constexpr int kSword = 2000208;
constexpr const char* kPull = "SwordScene/SwordCanvas/PullSword";

class SwordTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        gc().backpack().AddToBackpackById(kShift, 1);
    }

    SwordSceneManager& trial() { return *SwordSceneManager::Instance(); }

    // The backpack, the Shift item, its use button, and the scene until the pull button shows.
    void EnterTrial() {
        ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && !UIManager::IsTouchBlocked(); }, 5));
        ASSERT_TRUE(Click("PackageBtn"));
        if (Active("FirstPackageTipsBtn")) { ASSERT_TRUE(Click("FirstPackageTipsBtn", 0.1f)); }
        const auto& pack = GameData::Get().PackageItems;
        int slot = -1;
        for (size_t i = 0; i < pack.size(); ++i)
            if (pack[i].Id == kShift) slot = static_cast<int>(i);
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(Click("HubCanvas/MainUI/PackagePanel/Default/PackageImage/PackageContent/" + std::to_string(slot)));
        ASSERT_TRUE(Click("UseItemBtn"));
        ASSERT_TRUE(WaitForScene("SwordScene"));
        ASSERT_TRUE(RunUntil([] { return Active(kPull); }, 10));
    }
    // Holds the pull button until the trial's loop has ended.
    void HoldUntilTheEnd() {
        ASSERT_TRUE(eng::UiDriver::Press(kPull));
        ASSERT_TRUE(RunUntil([this] { return !trial().pull.running(); }, 20));
        ASSERT_TRUE(eng::UiDriver::Release(kPull));
    }
    void Leave() {
        ASSERT_TRUE(RunUntil([] { return Active("SwordBackBtn"); }, 10));
        ASSERT_TRUE(Click("SwordBackBtn"));
        ASSERT_TRUE(WaitForScene("MainScene"));
    }
    static int SwordEntriesOnDisk(int* count) {
        int entries = 0;
        const auto pack = FileOnDisk().Get<eng::IntArrayList>("PackageItems");
        for (const auto& entry : *pack)
            if (entry[0] == kSword) {
                ++entries;
                *count = entry[1];
            }
        return entries;
    }
};

}  // namespace

TEST_F(SwordTest, ThirteenHeartsPullTheSwordIntoTheBackpackOnceAfterTwoWins) {
    character().Hearts = 13;
    character().ExtraHearts = 0;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        EnterTrial();
        if (HasFatalFailure()) return;
        EXPECT_EQ(trial().maxHearts, 13);
        EXPECT_TRUE(Active("PullTip"));
        EXPECT_FALSE(Active("SwordBackBtn"));
        const size_t beatsBefore = eng::Log::Count("播放: BloodSound");
        HoldUntilTheEnd();
        EXPECT_TRUE(trial().pull.succeeded());
        EXPECT_EQ(trial().pull.hearts, 0);
        // One heartbeat per pull, not one per frame.
        EXPECT_EQ(eng::Log::Count("播放: BloodSound") - beatsBefore, 13u);

        ASSERT_TRUE(RunUntil([] { return TipsText() == "获得 石中剑 !"; }, 10));
        Run(0.6f);  // the box opens
        EXPECT_EQ(TextOf(UiRef<eng::Text>(trial().resultText)), "试炼完成！");
        EXPECT_FALSE(Active(kPull));
        int count = 0;
        EXPECT_EQ(SwordEntriesOnDisk(&count), 1) << "saved before the player leaves";
        EXPECT_EQ(count, -1);
        ASSERT_TRUE(Click("ConfirmBtn"));
        EXPECT_TRUE(Active("PullTip"));
        EXPECT_EQ(trial().pullTip.get()->GetComponentInChildren<eng::Text>(true)->plainText(), "点击屏幕退出");
        Leave();
        EXPECT_EQ(character().Hearts, 13) << "the trial spends copies";
    }
    int count = 0;
    EXPECT_EQ(SwordEntriesOnDisk(&count), 1);
    EXPECT_EQ(count, -1);
}

TEST_F(SwordTest, TwelveHeartsFailAndLeaveTheBackpackAndTheCharacterAlone) {
    character().Hearts = 12;
    character().ExtraHearts = 0;
    EnterTrial();
    if (HasFatalFailure()) return;
    HoldUntilTheEnd();
    EXPECT_FALSE(trial().pull.succeeded());
    EXPECT_EQ(trial().pull.pullCount, 12);
    ASSERT_TRUE(RunUntil([] { return Active("SwordBackBtn"); }, 10));
    EXPECT_EQ(TextOf(UiRef<eng::Text>(trial().resultText)), "试炼失败！");
    EXPECT_TRUE(Active("PullTip"));
    EXPECT_FALSE(Active(kPull));
    // Twelve empty icons in the heart row.
    int empty = 0;
    for (eng::Transform* icon : trial().heartRoot.get()->children())
        if (icon->gameObject().activeSelf())
            if (eng::Transform* e = icon->Find("EmptyHeart"); e && e->gameObject().activeSelf()) ++empty;
    EXPECT_EQ(empty, 12);
    EXPECT_TRUE(TipsText().empty());
    Leave();
    EXPECT_EQ(character().Hearts, 12);
    for (const auto& item : GameData::Get().PackageItems) EXPECT_NE(item.Id, kSword);
    EXPECT_EQ(gc().backpack().RemoveFromBackpack(ItemRecord::CreateItem(kShift, 1), 0, false), 1)
        << "the Shift item is not spent";
}

TEST_F(SwordTest, WithoutItsPullButtonTheSceneStillShowsTheWayBack) {
    eng::GameObject* root = eng::GameObject::Create("SwordScene");
    eng::GameObject* back = eng::GameObject::Create("SwordBackBtn");
    back->transform().SetParent(&root->transform(), false);
    back->AddComponent<eng::Button>();
    back->SetActive(false);
    root->AddComponent<SwordSceneManager>();
    EXPECT_TRUE(eng::Log::Contains("PullSword is null"));
    EXPECT_TRUE(eng::Log::Contains("SceneCamera is null"));
    ASSERT_TRUE(RunUntil([back] { return back->activeSelf(); }, 5));
}
