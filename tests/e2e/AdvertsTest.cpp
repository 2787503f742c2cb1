// The advert buttons with the local advert stand-in watching, declining or
// failing: what each pays, the counters kept on disk, the events in order; the
// coin advert's daily limit, the daily-gift countdown, skip credits without a
// network, and the tips that grow as they show again.
#include <functional>

#include "data/ItemId.h"
#include "data/ItemList.h"
#include "economy/AdRewards.h"
#include "economy/AdsManager.h"
#include "economy/LocalAdProvider.h"
#include "economy/TipsBigger.h"
#include "support/GameFixture.h"
#include "ui/ChildParts.h"
#include "ui/ScaleAnimation.h"

namespace {

using Outcome = LocalAdProvider::Outcome;

// Starts every test from a booted hub with an empty log, so that log checks see only what the test
// itself caused.
class AdvertsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        eng::Log::Clear();
    }
    // The cast is not checked at run time, so it holds only while the local provider is the one
    // installed.
    LocalAdProvider& provider() { return static_cast<LocalAdProvider&>(AdsManager::Instance()->provider()); }
    static GameSettings& S() { return GameSettings::Get(); }
    // Returns 0 for an item that is not in the backpack, so callers need no separate check for a
    // missing entry.
    static int PackCount(int id) {
        const ItemRecord* item = ItemList::Find(GameData::Get().PackageItems, id);
        return item ? item->Count : 0;
    }
    // The advert counters as a restarted game reads them.
    static GameSettings Reloaded() {
        // The live settings are set aside, reset and read again from disk, and then put back.
        // Without the reset, a value missing on disk would keep its value from memory and look
        // saved. The running game goes on with the settings it had.
        const GameSettings now = S();
        GameSettings::Reset();
        GameSettings::LoadAllSettings();
        GameSettings loaded = S();
        S() = now;
        return loaded;
    }
    // Where the first log line holding each text stands (npos when none does).
    static std::vector<size_t> Order(std::initializer_list<const char*> texts) {
        std::vector<size_t> at;
        for (const char* t : texts) {
            // The inner loop stops at the first match, so a text that is logged again later keeps
            // its earliest position.
            size_t found = std::string::npos;
            const auto& lines = eng::Log::Lines();
            for (size_t i = 0; i < lines.size() && found == std::string::npos; ++i)
                if (lines[i].text.find(t) != std::string::npos) found = i;
            at.push_back(found);
        }
        return at;
    }
    void OpenStore() {
        ASSERT_TRUE(Click("StoreBtn"));
        ASSERT_TRUE(Active("StorePanel"));
    }
};

TEST_F(AdvertsTest, TheStoreCoinAdvertPaysWhenGrantedAndKeepsItsCountersOnDisk) {
    OpenStore();
    EXPECT_TRUE(Active("CoinAdsTips"));
    provider().clicksOnNextAd = 1;
    const int coins = character().Coins;
    ASSERT_TRUE(Click("StoreAdsBtn", 0.3f));
    EXPECT_EQ(character().Coins, coins + 1000) << "paid with the grant, before any button";
    EXPECT_EQ(TipsText(), "金币+1000。");
    EXPECT_EQ(TextOf(ui().StoreCoinCountValue), std::to_string(coins + 1000));
    EXPECT_FALSE(Active("CoinAdsTips"));
    EXPECT_FALSE(ui().StoreAdsBtn.gameObject()->GetComponentInChildren<ScaleAnimation>(true)->enabled());
    ASSERT_TRUE(Click("CloseBtn"));
    EXPECT_EQ(character().Coins, coins + 1000) << "closing the message pays nothing more";

    const GameSettings disk = Reloaded();
    EXPECT_EQ(disk.AdsPlay, 1);
    EXPECT_EQ(disk.TodayAdsPlay, 1);
    EXPECT_EQ(disk.AdsClick, 1);
    EXPECT_EQ(disk.TodayCoinAdsPlayCount, 1);
    EXPECT_EQ(disk.FirstGuide.CoinAdsTipsShown, 1);
    const auto order = Order({"统计: CoinAds Click", "统计: CoinAds Play"});
    // A missing Click line would give npos, so that is ruled out before the two positions are
    // compared.
    ASSERT_NE(order[0], std::string::npos);
    EXPECT_LT(order[0], order[1]);
}

TEST_F(AdvertsTest, EachAdvertButtonPaysOnlyWhenWatched) {
    // One advert offer: the handler to press, the log event of a finished advert, and a test for
    // its reward. The handler is called directly, so the case does not depend on its button being
    // within reach on screen.
    struct Case {
        const char* name;
        std::function<void(UIManager&)> press;
        const char* event;
        std::function<bool()> paid;
    };
    // Read once before the loops, so the coin case compares with a fixed sum of 1000 more than at
    // the start.
    const int coins = character().Coins;
    const Case cases[] = {
        {"coins", [](UIManager& u) { u.OnStoreAdsBtnClick(); }, "统计: CoinAds Play",
         [coins] { return GameData::Get().CurrentCharacter()->Coins == coins + 1000; }},
        {"return cola", [](UIManager& u) { u.OnReturnCokeAdsBtnClick(); }, "统计: ReturnCokeAds Play",
         [] {
             // Any cola with a count of 3 will do, since the test does not fix which kind is
             // returned.
             for (const ItemRecord& i : GameData::Get().PackageItems)
                 if (ItemId::IsCola(i.Id) && i.Count == 3) return true;
             return false;
         }},
        {"extra reward", [](UIManager& u) { u.OnCoinMultiplyAdsBtnClick(); }, "统计: CoinMultiplyAds Play",
         [] { return PackCount(4000100) == 1; }},
        {"daily gift", [](UIManager& u) { u.OnEveryDayGiftBtnClick(); }, "统计: EverydayGiftAds Play",
         [] { return PackCount(4000003) == 1 && GameSettings::Get().EveryDayGift == 1; }},
    };
    // Complete has to come last. The paid checks look at totals, so a reward granted in an earlier
    // round would make them true in the rounds that must pay nothing.
    for (Outcome outcome : {Outcome::Decline, Outcome::Fail, Outcome::Complete}) {
        for (const Case& c : cases) {
            const auto pack = GameData::Get().PackageItems;
            const int before = character().Coins;
            const int played = S().AdsPlay;
            // An event left from an earlier pass would satisfy the log check below, so each pass
            // starts with an empty log.
            eng::Log::Clear();
            provider().outcome = outcome;
            c.press(ui());
            Run(0.3f);
            const bool watched = outcome == Outcome::Complete;
            EXPECT_EQ(c.paid(), watched) << c.name << " " << static_cast<int>(outcome);
            EXPECT_EQ(S().AdsPlay, played + (watched ? 1 : 0)) << c.name;
            EXPECT_EQ(eng::Log::Contains(c.event), watched) << c.name;
            if (outcome == Outcome::Fail) { EXPECT_EQ(TipsText(), "广告播放失败。\n请稍后重试。") << c.name; }
            if (!watched) {
                EXPECT_EQ(GameData::Get().PackageItems.size(), pack.size()) << c.name;
                EXPECT_EQ(character().Coins, before) << c.name;
            }
            // A box left open would still be on screen in the next case, so it is confirmed first.
            if (Active("ConfirmBtn")) { ASSERT_TRUE(Click("ConfirmBtn", 0.3f)); }
        }
    }
    // Twelve presses were made, but only the four of the Complete round count as played.
    EXPECT_EQ(Reloaded().AdsPlay, 4);
    // Both one-time offers are hidden once they have been watched.
    EXPECT_FALSE(ui().ReturnCokeAds.activeSelf());
    EXPECT_FALSE(ui().CoinMultiplyAds.activeSelf());
}

TEST_F(AdvertsTest, The26thCoinAdvertOfADayIsRefused) {
    // Setting the counter to the limit saves playing that many adverts. The next press must be
    // refused before an advert starts, so the log has no play line and the coins stay the same.
    S().TodayCoinAdsPlayCount = GameSettings::DailyCoinAdLimit;
    OpenStore();
    const int coins = character().Coins;
    ASSERT_TRUE(Click("StoreAdsBtn", 0.3f));
    EXPECT_EQ(TipsText(), "今天使用次数已达上限，请明天在试吧！");
    EXPECT_EQ(character().Coins, coins);
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
}

TEST_F(AdvertsTest, TheDailyGiftButtonCountsDownAndHidesAfterTheFifth) {
    EXPECT_TRUE(Active("EveryDayTips"));
    eng::GameObject* button = ui().EveryDayGiftBtn.gameObject();
    // The label shows what is left after each press, so the first of five gives 4 and the fourth
    // gives 1. The fifth press hides the button and never shows a 0.
    for (const char* left : {"4", "3", "2", "1"}) {
        ASSERT_TRUE(Click("EveryDayGiftBtn", 0.3f));
        EXPECT_EQ(uichild::Part<eng::Text>(button, "Canvas/Image/Text")->plainText(), left);
        EXPECT_FALSE(Active("EveryDayTips"));
        if (Active("ConfirmBtn")) { ASSERT_TRUE(Click("ConfirmBtn", 0.3f)); }
    }
    ASSERT_TRUE(Click("EveryDayGiftBtn", 0.3f));
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(PackCount(4000003), 5);
    EXPECT_EQ(Reloaded().EveryDayGift, 5);
}

TEST_F(AdvertsTest, ASkipCreditPaysAtOnceOfflineButNotTheDailyGift) {
    // From here on the game sees no network, so a reward can't come from a played advert.
    eng::Platform::Install(std::make_unique<eng::NullReachability>())->Set(eng::Reachability::Status::NotReachable);
    S().SkipAdCount = 3;
    ui().OnEveryDayGiftBtnClick();
    Run(0.3f);
    EXPECT_EQ(TipsText(), "网络未连接，请确保网络连接正常后重试！");
    // The daily gift does not accept a credit in place of a connection, so all three are still
    // there.
    EXPECT_EQ(S().SkipAdCount, 3);
    ASSERT_TRUE(Click("ConfirmBtn"));
    // Confirming the first box brings up a second one. Both have to be closed before the store
    // button can be used.
    EXPECT_EQ(TipsText(), "网络连接失败");
    ASSERT_TRUE(Click("ConfirmBtn"));

    OpenStore();
    const int coins = character().Coins;
    ASSERT_TRUE(Click("StoreAdsBtn", 0.3f));
    EXPECT_EQ(character().Coins, coins + 1000);
    EXPECT_EQ(TipsText(), "广告已跳过！\n剩余跳过广告次数：2") << "the skip message shows over the reward's";
    const GameSettings disk = Reloaded();
    // One of the three credits is spent. The play and click counters go up as for a watched
    // advert, although the log shows that none was started.
    EXPECT_EQ(disk.SkipAdCount, 2);
    EXPECT_EQ(disk.AdsClick, 1);
    EXPECT_EQ(disk.AdsPlay, 1);
    EXPECT_EQ(disk.TodayAdsPlay, 1);
    EXPECT_EQ(disk.TodayCoinAdsPlayCount, 1);
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
}

TEST_F(AdvertsTest, ATipGrowsEachTimeItShowsAgainUntilTenAdvertsToday) {
    // Shown from the start: its first enabling was the hub's.
    eng::GameObject* tip = ui().EveryDayTips.gameObject();
    ASSERT_NE(tip->GetComponent<TipsBigger>(), nullptr);
    // All the sizes below are multiples of this first one, not of the size before.
    const eng::Vector3 base = tip->transform().localScale();
    tip->SetActive(false);
    tip->SetActive(true);
    EXPECT_FLOAT_EQ(tip->transform().localScale().x, base.x) << "not 10 s since the last growth";
    // Each wait of 11 seconds is longer than the 10 second pause between growths. The size goes to
    // 2, 3 and then 4 times the base, and the repeated 4 shows that it stops there.
    for (float factor : {2, 3, 4, 4}) {
        tip->SetActive(false);
        Run(11);
        tip->SetActive(true);
        EXPECT_FLOAT_EQ(tip->transform().localScale().x, base.x * factor);
    }
    tip->SetActive(false);
    S().TodayAdsPlay = 10;
    TipsBigger* bigger = tip->GetComponent<TipsBigger>();
    // The factor and the scale are set by hand to a state from which another growth was possible,
    // as the loop went from 2 to 3. Only the ten adverts of today hold it back.
    bigger->growFactor = 2;
    tip->transform().set_localScale(base * 2);
    Run(11);
    tip->SetActive(true);
    EXPECT_FLOAT_EQ(tip->transform().localScale().x, base.x * 2) << "keeps its size";
}

}  // namespace
