// The advert front over the local stand-in, and the timing of forced adverts;
// the advert and analytics services behind their seams: the consent question,
// the start with the build's settings, stray callbacks, a front that is gone, a
// wait that is stopped, and what the analytics wrapper hands its provider.
#include <memory>

#include "support/GameFixture.h"

#include "economy/AdRewards.h"
#include "economy/AdsManager.h"
#include "economy/AnalyticsManager.h"
#include "economy/LocalAdProvider.h"

namespace {

// Checks how a request for an advert turns into a reward, a message or nothing. The fixture tests
// boot the game, set the outcome or readiness on a LocalAdProvider, ask for an advert through
// AdRewards or AdsManager, and call Run so that waits and callbacks can proceed. The results are
// read from the play and click counters in GameSettings, the tips box, the touch block and the
// log. AdRewards' currentAdReward and forceAdsPlayTryCount are shared state, so tests set them
// before the request. The last test swaps the analytics provider for a recorder.
TEST(AdPlacementTest, EachKindHasItsFormatAndPlacement) {
    struct Case {
        AdRewardKind kind;
        AdFormat format;
        const std::string& placement;
    };
    const Case cases[] = {
        {AdRewardKind::CoinAdd, AdFormat::RewardedVideo, AdsManager::AddCoinSceneID},
        {AdRewardKind::EveryDayGift, AdFormat::RewardedVideo, AdsManager::AddCoinSceneID},
        {AdRewardKind::ReturnCoke, AdFormat::RewardedVideo, AdsManager::ReturnCokeID},
        {AdRewardKind::RewardGift, AdFormat::RewardedVideo, AdsManager::RewardGiftID},
        {AdRewardKind::EnergyAdd, AdFormat::Interstitial, AdsManager::RecoverSceneID},
        {AdRewardKind::HeartAdd, AdFormat::Interstitial, AdsManager::RecoverSceneID},
        {AdRewardKind::ForceAd, AdFormat::Interstitial, AdsManager::RecoverSceneID},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdsManager::FormatOf(c.kind), c.format) << static_cast<int>(c.kind);
        EXPECT_EQ(AdsManager::PlacementOf(c.kind), c.placement) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(AdRewards::EventOf(AdRewardKind::ClickAdHeartAdd), "AddHeartAds");
    EXPECT_EQ(AdRewards::EventOf(AdRewardKind::ClickForceAd), "Force");
    // An outcome is chosen by name, and a null name falls back to Complete, so an advert is
    // watched to the end unless a test says otherwise.
    EXPECT_EQ(LocalAdProvider::ParseOutcome("decline"), LocalAdProvider::Outcome::Decline);
    EXPECT_EQ(LocalAdProvider::ParseOutcome(nullptr), LocalAdProvider::Outcome::Complete);
}

class AdsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // Drops what booting logged, so the Contains and Count checks in the tests see only lines
        // caused by the test itself.
        eng::Log::Clear();
    }
    AdsManager& ads() { return *AdsManager::Instance(); }
    // The cast is unchecked, so it holds only while the front's installed service really is a
    // LocalAdProvider.
    LocalAdProvider& provider() { return static_cast<LocalAdProvider&>(ads().provider()); }
    AdRewards& rewards() { return gc().adRewards(); }
    // A fresh local service installed in the front, kept here too.
    std::shared_ptr<LocalAdProvider> Install() {
        // Shared ownership lets a test go on reading and driving the service after the front has
        // been destroyed.
        auto provider = std::make_shared<LocalAdProvider>();
        ads().SetProvider(provider);
        return provider;
    }
    void Play(AdRewardKind kind) {
        // The kind is set by hand because this goes straight to the front instead of through
        // ShowRewardAd, the entry the skip-credit test uses.
        rewards().currentAdReward = kind;
        ads().PlayRewardAd(kind);
    }
};

TEST_F(AdsManagerTest, AForcedAdvertWatchedToTheEndIsGranted) {
    // Starts above zero so that the reset to 0 after the grant can be seen.
    rewards().forceAdsPlayTryCount = 5;
    rewards().ShowForcedAd();
    Run(0.1f);
    EXPECT_EQ(GameSettings::Get().AdsPlay, 1);
    EXPECT_EQ(rewards().forceAdsPlayTryCount, 0);
    EXPECT_TRUE(eng::Log::Contains("统计: Force Play"));
}

TEST_F(AdsManagerTest, AVideoClosedEarlyGrantsNothingAndTheNextOneLoads) {
    provider().outcome = LocalAdProvider::Outcome::Decline;
    Play(AdRewardKind::CoinAdd);
    Run(0.1f);
    EXPECT_EQ(GameSettings::Get().AdsPlay, 0);
    EXPECT_TRUE(provider().IsReady(AdFormat::RewardedVideo, AdsManager::AddCoinSceneID));
}

TEST_F(AdsManagerTest, TwoClicksOnOneAdvertCountOnce) {
    // Both clicks fall within one showing; the saved counter and the analytics event must each
    // record just one.
    provider().clicksOnNextAd = 2;
    Play(AdRewardKind::ForceAd);
    Run(0.1f);
    EXPECT_EQ(GameSettings::Get().AdsClick, 1);
    EXPECT_EQ(GameSettings::Get().AdsPlay, 1);
    EXPECT_EQ(eng::Log::Count("统计: Force Click"), 1u);
}

TEST_F(AdsManagerTest, AnAdvertThatFailsSaysSoExceptAForcedOne) {
    provider().outcome = LocalAdProvider::Outcome::Fail;
    Play(AdRewardKind::HeartAdd);
    Run(0.1f);
    EXPECT_EQ(TipsText(), "广告播放失败。\n请稍后重试。");
    // The box has to be closed first, or its text would still be there when the forced advert's
    // silence is checked below.
    ASSERT_TRUE(Click("ConfirmBtn"));
    rewards().ShowForcedAd();
    Run(0.1f);
    EXPECT_EQ(TipsText(), "");
    EXPECT_EQ(GameSettings::Get().AdsPlay, 0);
}

TEST_F(AdsManagerTest, AnAdvertNotReadyWithinFiveSecondsIsGivenUp) {
    provider().neverReady.insert(AdsManager::RecoverSceneID);
    Play(AdRewardKind::HeartAdd);
    Run(0.1f);
    EXPECT_TRUE(Active("LoadingAdsPanel"));
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    // Brings the wait to 5.1 s, just past the five-second limit.
    Run(5);
    EXPECT_EQ(TipsText(), "广告加载失败。\n请稍后重试。");
    EXPECT_FALSE(Active("LoadingAdsPanel"));
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_FALSE(UIManager::IsTouchBlocked());
}

TEST_F(AdsManagerTest, AnAdvertReadyAfterThreeSecondsIsShownAtTheThirdCheck) {
    provider().neverReady.insert(AdsManager::RecoverSceneID);
    Play(AdRewardKind::ForceAd);
    Run(2.5f);
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
    // Readiness is looked at once a second: the advert becomes ready at 2.5 s, the check at 3 s
    // finds it, and the next Run ends at 3.5 s.
    provider().neverReady.clear();
    Run(1);
    EXPECT_TRUE(eng::Log::Contains("播放广告: " + AdsManager::RecoverSceneID));
    // Goes on to 6.5 s, past the five-second limit, so a timeout left running after the advert was
    // shown would put up its failure message here.
    Run(3);
    EXPECT_EQ(TipsText(), "");
    EXPECT_FALSE(UIManager::IsTouchBlocked());
    EXPECT_EQ(GameSettings::Get().AdsPlay, 1);
}

TEST_F(AdsManagerTest, AForcedAdvertThatIsNotReadyIsSkippedQuietly) {
    provider().neverReady.insert(AdsManager::ForceID);
    // PlayForcedAd goes by ForceID and does not wait, whereas the ForceAd kind played through
    // PlayRewardAd goes by RecoverSceneID and shows the loading panel.
    ads().PlayForcedAd();
    Run(1);
    EXPECT_FALSE(Active("LoadingAdsPanel"));
    EXPECT_EQ(TipsText(), "");
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
}

TEST_F(AdsManagerTest, ForcedAdvertsWaitForTicksAndTime) {
    AdRewards& r = rewards();
    for (int i = 0; i < 3; ++i) r.ForceAdCheck();
    EXPECT_FALSE(eng::Log::Contains("ForceAd\n"));
    EXPECT_EQ(r.forceAdsPlayTryCount, 3);
    Run(59);
    r.ForceAdCheck();  // the fourth tick, too early
    EXPECT_EQ(eng::Log::Count("ForceAd Count:"), 4u);
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
    // About 91 s have now passed since the first three ticks, so the fifth tick finds both the
    // count and the time sufficient.
    Run(32);
    r.ForceAdCheck();
    EXPECT_TRUE(eng::Log::Contains("播放广告"));
    Run(0.1f);
    EXPECT_EQ(r.forceAdsPlayTryCount, 0);  // granted: the count starts again

    // After any reward a forced advert waits at least 30 s more on each clock.
    r.forceAdsPlayTryCount = 9;
    // Lets the time condition lapse before the reward, so that only the reward can be what holds
    // the next advert back.
    Run(100);
    r.GiveAdReward(AdRewardKind::ClickAdHeartAdd);
    // The reward cuts the count from 9 to 2 rather than to 0, so the three checks below are ticks
    // three to five; the fifth comes only 20 s after the reward, inside the 30 s.
    EXPECT_EQ(r.forceAdsPlayTryCount, 2);
    // The advert shown earlier in this test left its own line, which would spoil the final check.
    eng::Log::Clear();
    r.ForceAdCheck();
    r.ForceAdCheck();
    Run(20);
    r.ForceAdCheck();
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
}

TEST_F(AdsManagerTest, NoForcedAdvertAfterTenAdvertsToday) {
    GameSettings::Get().TodayAdsPlay = 10;
    rewards().forceAdsPlayTryCount = 7;
    // Count and time would both allow an advert by now, so the daily limit alone stops it. The
    // check ends before it counts or logs the tick: 7 stays 7.
    Run(120);
    rewards().ForceAdCheck();
    EXPECT_EQ(rewards().forceAdsPlayTryCount, 7);
    EXPECT_FALSE(eng::Log::Contains("ForceAd"));
}

TEST_F(AdsManagerTest, ASkipCreditGrantsWithoutAnAdvert) {
    // With the network reported as unreachable, the grant can't have come from an advert, and the
    // skip is seen to need no connection.
    eng::Platform::Install(std::make_unique<eng::NullReachability>())->Set(eng::Reachability::Status::NotReachable);
    GameSettings::Get().SkipAdCount = 3;
    rewards().ShowRewardAd(AdRewardKind::ForceAd);
    Run(0.4f);
    EXPECT_EQ(TipsText(), "广告已跳过！\n剩余跳过广告次数：2");
    ASSERT_TRUE(Click("CloseBtn"));
    EXPECT_EQ(GameSettings::Get().AdsPlay, 1);
    EXPECT_EQ(GameSettings::Get().AdsClick, 1);
    // Throws away the settings in memory and loads them again, so the 2 must come from storage:
    // the spent credit was saved at once.
    GameSettings::Reset();
    GameSettings::LoadAllSettings();
    EXPECT_EQ(GameSettings::Get().SkipAdCount, 2);
}

TEST_F(AdsManagerTest, WithoutNetworkTheWatchButtonsSayItTwice) {
    eng::Platform::Install(std::make_unique<eng::NullReachability>())->Set(eng::Reachability::Status::NotReachable);
    rewards().WatchEnergyAd();
    Run(0.4f);
    EXPECT_EQ(TipsText(), "网络未连接，请确保网络连接正常后重试！");
    // The box shows one message at a time; confirming the first brings up the second.
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_EQ(TipsText(), "网络连接错误！");
    EXPECT_FALSE(eng::Log::Contains("播放广告"));
}

TEST_F(AdsManagerTest, OnlyAPlayerInTheEuWithUnknownConsentIsAskedForIt) {
    struct Case {
        UserLocation location;
        ConsentLevel consent;
        int dialogs;
    } cases[] = {
        {UserLocation::InEu, ConsentLevel::Unknown, 1},
        {UserLocation::InEu, ConsentLevel::Given, 0},
        {UserLocation::OutsideEu, ConsentLevel::Unknown, 0},
        {UserLocation::Unknown, ConsentLevel::Unknown, 0},
    };
    for (const Case& c : cases) {
        // A new service for each case starts the dialog count at zero, so one case can't add to
        // the next.
        auto provider = Install();
        provider->location = c.location;
        provider->consent = c.consent;
        ads().InitSdk();
        Run(0.1f);
        EXPECT_EQ(provider->consentDialogsShown, c.dialogs) << static_cast<int>(c.location);
        EXPECT_FALSE(provider->debugLogging);
        EXPECT_TRUE(provider->IsReady(AdFormat::RewardedVideo, AdsManager::AddCoinSceneID)) << "loaded once ready";
        EXPECT_TRUE(provider->IsReady(AdFormat::Interstitial, AdsManager::RecoverSceneID));
    }
}

TEST_F(AdsManagerTest, TheServiceStartsWithTheBuildsIdAndKeyAndNoKeyIsLogged) {
    auto provider = Install();
    ads().InitSdk();
    Run(0.1f);
    // The local service notes "a key" in place of the real one, so a failed comparison does not
    // print it.
    EXPECT_EQ(provider->initialisedWith, (std::vector<std::string>{AdsManager::AppId(), "a key"}));
    // Searching for an empty string matches at position 0 of every line, so the search below means
    // something only with a key present.
    ASSERT_FALSE(AdsManager::AppKey().empty());
    for (const auto& line : eng::Log::Lines()) {
        EXPECT_EQ(line.text.find(AdsManager::AppKey()), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(AnalyticsManager::appKey()), std::string::npos) << line.text;
    }
}

TEST_F(AdsManagerTest, ACallbackForAPlacementTheFrontDoesNotUseChangesNothing) {
    auto provider = Install();
    // Loading sets the listeners that the posted callback calls; without these two loads there
    // would be none to reach.
    ads().LoadRewardedVideo(AdsManager::AddCoinSceneID);
    ads().LoadInterstitial(AdsManager::RecoverSceneID);
    // Gives a wrongly accepted callback a kind to grant, so that it would show up in the counters.
    gc().adRewards().currentAdReward = AdRewardKind::ForceAd;
    // Captures a plain pointer because the service holds the posted callback; a shared pointer in
    // there would make the service keep itself alive.
    provider->Post([p = provider.get()] {
        p->rewardedListener()->OnClosed("someone_elses", true);
        p->rewardedListener()->OnClicked("someone_elses");
        p->interstitialListener()->OnClosed("someone_elses");
        p->interstitialListener()->OnFailedToShow("someone_elses");
    });
    Run(0.1f);
    EXPECT_EQ(GameSettings::Get().AdsPlay, 0);
    EXPECT_EQ(GameSettings::Get().AdsClick, 0);
    EXPECT_TRUE(TipsText().empty());
}

TEST_F(AdsManagerTest, ACallbackAfterTheFrontIsGoneChangesNothing) {
    auto provider = Install();
    gc().adRewards().currentAdReward = AdRewardKind::ForceAd;
    ads().PlayForcedAd();  // not loaded yet: loads, which sets the listener
    ASSERT_TRUE(provider->interstitialListener());
    eng::GameObject::Destroy(&ads());
    Run(0.1f);
    provider->Post([p = provider.get()] { p->interstitialListener()->OnClosed(AdsManager::ForceID); });
    // The front is gone, so the test updates the service itself to deliver the posted callback.
    // The listener must still be callable then, and must do nothing.
    provider->Update();
    EXPECT_EQ(GameSettings::Get().AdsPlay, 0);
}

TEST_F(AdsManagerTest, AWaitForAnAdvertLetsInputGoHoweverItEnds) {
    auto provider = Install();
    provider->neverReady.insert(AdsManager::AddCoinSceneID);
    ads().PlayRewardAd(AdRewardKind::CoinAdd);
    Run(0.5f);
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    EXPECT_TRUE(ui().LoadingAdsPanel.activeSelf());
    // Ends the wait from outside, before an advert or the timeout does. The block and the panel
    // must be released on this path too, or the player could touch nothing.
    ads().StopRoutine("WaitAdReady");
    Run(0.1f);
    EXPECT_FALSE(UIManager::IsTouchBlocked());
    EXPECT_FALSE(ui().LoadingAdsPanel.activeSelf());

    ads().PlayRewardAd(AdRewardKind::CoinAdd);
    Run(0.5f);
    EXPECT_TRUE(UIManager::IsTouchBlocked());
    // The same promise when the waiting object itself is destroyed halfway through the wait.
    eng::GameObject::Destroy(&ads());
    Run(0.1f);
    EXPECT_FALSE(UIManager::IsTouchBlocked());
}

// What the analytics wrapper hands its provider, in order.
class RecordingAnalytics : public AnalyticsProvider {
public:
    explicit RecordingAnalytics(std::vector<std::string>& calls) : calls_(calls) {}
    void Start(const std::string& key, const std::string& channel) override {
        // Notes only that a key was given, never its text, so the expected list and any failure
        // output stay free of it.
        calls_.push_back("start " + std::string(key.empty() ? "" : "with key") + " " + channel);
    }
    void SetLogging(bool on) override { calls_.push_back(on ? "logging on" : "logging off"); }
    void Event(const std::string& id, const std::string& label) override { calls_.push_back(id + " " + label); }

private:
    // Refers to the test's own list, which stays readable after the manager has taken ownership of
    // the recorder.
    std::vector<std::string>& calls_;
};

TEST_F(AdsManagerTest, TheAnalyticsProviderIsStartedAndGetsEachEventAsOneIdAndLabel) {
    std::vector<std::string> calls;
    AnalyticsManager& a = *AnalyticsManager::Instance();
    a.SetProvider(std::make_unique<RecordingAnalytics>(calls));
    a.Start();
    // The id comes from the level number and the label from the flag: 3 and true arrive as
    // "Level3" and "Fail_Simple".
    a.SendLevelFailEvent(AnalyticsManager::LevelEventName(3), true);
    a.SendTaskEvent(15);
    a.SendCreatEvent(true);
    a.SendCreatEvent(false);
    a.SendChessEvent("Win");
    a.SendEverydayGiftAdsEvent(true);
    // Comparing the whole list checks the order as well, with logging switched off after the
    // start, and that no event was sent twice or in addition.
    EXPECT_EQ(calls, (std::vector<std::string>{"start with key " + AnalyticsManager::channel(), "logging off",
                                                "Level3 Fail_Simple", "Task 15", "Creat Self", "Creat Default",
                                                "Chess Win", "EverydayGiftAds Click"}));
}

}  // namespace
