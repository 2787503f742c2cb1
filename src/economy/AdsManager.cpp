/*
 * Plays adverts through an exchangeable provider and turns its callbacks into rewards, reloads and
 * messages. Start passes InitSdk to the network check, and OnSdkReady then preloads both formats.
 * A play request stores its kind in adRewardType, shows the advert if IsReady agrees, and
 * otherwise asks for a load. A reward request then polls in WaitAdReady, while a forced one is
 * dropped. The advert listeners filter callbacks by placement before passing them on, and
 * adRewardType and hasClick carry over what the play request set.
 */
#include "economy/AdsManager.h"

#include "core/GameControl.h"
#include "economy/AdRewards.h"
#include "economy/LocalAdProvider.h"
#include "engine/core/Log.h"
#include "net/NetworkCheck.h"
#include "ui/BlockHold.h"
#include "ui/UIManager.h"

// The names within a format share an id, so a callback's placement cannot tell a coin advert from
// a returned-cola one. The kind has to come from adRewardType instead.
std::string AdsManager::AddCoinSceneID = COLAKICK_ADS_REWARDED_ID;
std::string AdsManager::RewardGiftID = COLAKICK_ADS_REWARDED_ID;
std::string AdsManager::ReturnCokeID = COLAKICK_ADS_REWARDED_ID;
std::string AdsManager::RecoverSceneID = COLAKICK_ADS_INTERSTITIAL_ID;
std::string AdsManager::ForceID = COLAKICK_ADS_INTERSTITIAL_ID;

const std::string& AdsManager::AppId() {
    static const std::string id = COLAKICK_ADS_APP_ID;
    return id;
}

const std::string& AdsManager::AppKey() {
    static const std::string key = COLAKICK_ADS_APP_KEY;
    return key;
}

namespace {

// Takes no kind: the rewards object on the controller works out the current one. Without a
// controller nothing is granted.
void GrantCurrent() {
    if (GameControl* gc = GameControl::Instance()) gc->adRewards().GiveCurrentAdReward();
}

}  // namespace

// ---------------------------------------------------------------- the four listeners

// Each reaches the front through a checked reference: a callback after the front
// is gone, or for a placement it does not use, only goes to the log sink.
class AdsManager::RewardedVideoListener : public RewardedVideoCallbacks {
public:
    explicit RewardedVideoListener(AdsManager& ads) : ads_(&ads) {}
    void OnClosed(const std::string& placement, bool rewardEarned) override {
        if (AdsManager* a = Front(placement)) a->OnRewardedClosed(placement, rewardEarned);
    }
    void OnClicked(const std::string& placement) override {
        if (AdsManager* a = Front(placement)) a->OnAdClicked();
    }
    void OnFailedToPlay(const std::string& placement, int, const std::string&) override {
        if (AdsManager* a = Front(placement)) a->OnAdFailed(AdFormat::RewardedVideo, placement);
    }
    void OnFailedToLoad(const std::string& placement, int, const std::string&) override {
        if (AdsManager* a = Front(placement)) a->LoadRewardedVideo(placement);
    }
    void OnLoaded(const std::string& placement) override { AdLog("视频广告已加载: " + placement); }
    void OnShown(const std::string& placement) override { AdLog("视频广告已展示: " + placement); }
    void OnRewardNotice(const std::string& placement) override { AdLog("视频广告奖励: " + placement); }

private:
    AdsManager* Front(const std::string& placement) const {
        AdsManager* a = ads_.get();
        if (a && UsesPlacement(AdFormat::RewardedVideo, placement)) return a;
        AdLog("视频广告回调已忽略: " + placement);
        return nullptr;
    }
    eng::Ref<AdsManager> ads_;
};

class AdsManager::InterstitialListener : public InterstitialCallbacks {
public:
    explicit InterstitialListener(AdsManager& ads) : ads_(&ads) {}
    void OnClosed(const std::string& placement) override {
        if (AdsManager* a = Front(placement)) a->OnInterstitialClosed(placement);
    }
    void OnClicked(const std::string& placement) override {
        if (AdsManager* a = Front(placement)) a->OnAdClicked();
    }
    void OnFailedToPlayVideo(const std::string& placement, int, const std::string&) override {
        if (AdsManager* a = Front(placement)) a->OnAdFailed(AdFormat::Interstitial, placement);
    }
    void OnFailedToShow(const std::string& placement) override {
        if (AdsManager* a = Front(placement)) a->OnAdFailed(AdFormat::Interstitial, placement);
    }
    // Not retried here. The next load of an interstitial comes from a close, a playback failure, a
    // new play request or OnSdkReady.
    void OnFailedToLoad(const std::string& placement, int, const std::string&) override {
        AdLog("插屏广告加载失败: " + placement);
    }
    void OnLoaded(const std::string& placement) override { AdLog("插屏广告已加载: " + placement); }
    void OnShown(const std::string& placement) override { AdLog("插屏广告已展示: " + placement); }
    void OnVideoStarted(const std::string& placement) override { AdLog("插屏广告开始: " + placement); }
    void OnVideoEnded(const std::string& placement) override { AdLog("插屏广告结束: " + placement); }

private:
    AdsManager* Front(const std::string& placement) const {
        AdsManager* a = ads_.get();
        if (a && UsesPlacement(AdFormat::Interstitial, placement)) return a;
        AdLog("插屏广告回调已忽略: " + placement);
        return nullptr;
    }
    eng::Ref<AdsManager> ads_;
};

class AdsManager::SdkInitListener : public SdkInitCallbacks {
public:
    explicit SdkInitListener(AdsManager& ads) : ads_(&ads) {}
    void OnInitialised() override {
        if (AdsManager* a = ads_.get()) a->OnSdkReady();
    }
    // Not shown to the player.
    void OnInitFailed(int code, const std::string&) override { AdLog("广告初始化失败: " + std::to_string(code)); }

private:
    eng::Ref<AdsManager> ads_;
};

class AdsManager::UserLocationListener : public UserLocationCallbacks {
public:
    explicit UserLocationListener(AdsManager& ads) : ads_(&ads) {}
    void OnUserLocation(UserLocation location) override {
        if (AdsManager* a = ads_.get()) a->OnUserLocation(location);
    }

private:
    eng::Ref<AdsManager> ads_;
};

// ---------------------------------------------------------------- the front

AdsManager::AdsManager() : provider_(std::make_shared<LocalAdProvider>()) {}
AdsManager::~AdsManager() = default;

// A null argument is ignored, which keeps provider_ non-null for the calls that dereference it
// unchecked.
void AdsManager::SetProvider(std::shared_ptr<AdProvider> provider) {
    if (!provider) return;
    provider_ = std::move(provider);
    // Dropping the listeners makes the next LoadAd create and register new ones. If they stayed,
    // LoadAd would take them as registered and the new provider would get none.
    rewardedListener_.reset();
    interstitialListener_.reset();
}

void AdsManager::AdLog(const std::string&) {}

void AdsManager::Start() {
    NetworkCheck::CheckNetwork([this] { InitSdk(); }, nullptr);
}

void AdsManager::Update() {
    // The provider may outlive this front: it holds on to it while it delivers.
    std::shared_ptr<AdProvider> provider = provider_;
    // The local copy also keeps this provider alive if a callback calls SetProvider in the middle
    // of Update.
    provider->Update();
}

void AdsManager::InitSdk() {
    provider_->SetDebugLogging(false);
    provider_->RequestUserLocation(std::make_shared<UserLocationListener>(*this));
    provider_->Init(AppId(), AppKey(), std::make_shared<SdkInitListener>(*this));
    // Set as soon as the request is made, so it means that initialisation was started; OnSdkReady
    // is what reports its success.
    sdkInitialised = true;
}

void AdsManager::OnUserLocation(UserLocation location) {
    if (location == UserLocation::InEu && provider_->GetConsentLevel() == ConsentLevel::Unknown)
        provider_->ShowConsentDialog();
}

void AdsManager::OnSdkReady() {
    LoadRewardedVideo(AddCoinSceneID);
    LoadInterstitial(RecoverSceneID);
}

void AdsManager::LoadRewardedVideo(const std::string& placement) { LoadAd(AdFormat::RewardedVideo, placement); }
void AdsManager::LoadInterstitial(const std::string& placement) { LoadAd(AdFormat::Interstitial, placement); }
void AdsManager::ShowRewardedVideo(const std::string& placement) { ShowPlacement(AdFormat::RewardedVideo, placement); }
void AdsManager::ShowInterstitial(const std::string& placement) { ShowPlacement(AdFormat::Interstitial, placement); }

// The listener of a format is registered on its first load and before Load is called, so that a
// result delivered straight away already has a receiver. Later loads reuse it.
void AdsManager::LoadAd(AdFormat format, const std::string& placement) {
    if (format == AdFormat::RewardedVideo && !rewardedListener_) {
        rewardedListener_ = std::make_shared<RewardedVideoListener>(*this);
        provider_->SetRewardedVideoListener(rewardedListener_);
    } else if (format == AdFormat::Interstitial && !interstitialListener_) {
        interstitialListener_ = std::make_shared<InterstitialListener>(*this);
        provider_->SetInterstitialListener(interstitialListener_);
    }
    provider_->Load(format, placement, {});
}

// Must agree with PlacementOf and UsesPlacement. A rewarded kind missing from this switch would
// fall to the default and be requested as an interstitial under a rewarded id, and Front would
// then ignore its callbacks.
AdFormat AdsManager::FormatOf(AdRewardKind kind) {
    switch (kind) {
        case AdRewardKind::CoinAdd:
        case AdRewardKind::EveryDayGift:
        case AdRewardKind::ReturnCoke:
        case AdRewardKind::RewardGift: return AdFormat::RewardedVideo;
        default: return AdFormat::Interstitial;
    }
}

// ReturnCoke, for example, gives ReturnCokeID here and RewardedVideo in FormatOf. ForceAd falls to
// the default, though PlayForcedAd bypasses this switch and names ForceID itself.
const std::string& AdsManager::PlacementOf(AdRewardKind kind) {
    switch (kind) {
        case AdRewardKind::CoinAdd:
        case AdRewardKind::EveryDayGift: return AddCoinSceneID;
        case AdRewardKind::ReturnCoke: return ReturnCokeID;
        case AdRewardKind::RewardGift: return RewardGiftID;
        default: return RecoverSceneID;
    }
}

bool AdsManager::UsesPlacement(AdFormat format, const std::string& placement) {
    if (format == AdFormat::RewardedVideo)
        return placement == AddCoinSceneID || placement == RewardGiftID || placement == ReturnCokeID;
    return placement == RecoverSceneID || placement == ForceID;
}

// Does not test readiness; PlayRewardAd, PlayForcedAd and WaitAdReady ask IsReady before they show
// anything.
void AdsManager::ShowPlacement(AdFormat format, const std::string& placement) { provider_->Show(format, placement); }

void AdsManager::PlayRewardAd(AdRewardKind kind) {
    // Stored before anything is shown or awaited, because WaitAdReady and OnAdFailed read the kind
    // from here and not from their arguments.
    adRewardType = kind;
    // Allows one click reward for the coming advert; OnAdClicked closes this again at the first
    // click.
    hasClick = false;
    const AdFormat format = FormatOf(kind);
    const std::string& placement = PlacementOf(kind);
    if (provider_->IsReady(format, placement)) {
        ShowPlacement(format, placement);
        return;
    }
    LoadAd(format, placement);
    StartRoutine(WaitAdReady(), "WaitAdReady");
}

void AdsManager::PlayForcedAd() {
    // Marks the request as forced, which keeps OnAdFailed from showing a message for it.
    adRewardType = AdRewardKind::ForceAd;
    if (provider_->IsReady(AdFormat::Interstitial, ForceID)) {
        ShowInterstitial(ForceID);
        return;
    }
    // Not ready: skipped this time, without a wait or a message.
    if (!sdkInitialised) InitSdk();
    LoadInterstitial(ForceID);
}

void AdsManager::ShowLoadingAdsPanel(bool shown) {
    if (auto* ui = UIManager::Instance()) ui->LoadingAdsPanel.SetActive(shown);
}

namespace {

// Lowers the blocker when the wait ends, however it ends (finished, stopped, or its front destroyed).
struct WaitHold {
    std::shared_ptr<BlockHold> hold;
    ~WaitHold() {
        if (hold) hold->Release();
        if (auto* ui = UIManager::Instance()) ui->LoadingAdsPanel.SetActive(false);
    }
};

}  // namespace

eng::Routine AdsManager::WaitAdReady() {
    // Lives in the routine's own frame and is created before the blocker goes up, so that leaving
    // at any co_await still releases it.
    WaitHold wait;
    if (auto* ui = UIManager::Instance()) wait.hold = BlockHold::Raise(*ui);
    if (!sdkInitialised) InitSdk();
    ShowLoadingAdsPanel(true);
    bool shown = false;
    // Checks after each second, at most five times. If the advert is ready at the third check, it
    // is shown then, the loop ends after about three seconds and no message appears.
    for (int i = 0; i < 5 && !shown; ++i) {
        auto second = eng::Wait::Realtime(1);
        co_await second;
        // Read again after each wait, since another play request may have changed adRewardType
        // meanwhile.
        const AdFormat format = FormatOf(adRewardType);
        const std::string& placement = PlacementOf(adRewardType);
        if (provider_->IsReady(format, placement)) {
            ShowPlacement(format, placement);
            shown = true;
        }
    }
    if (!shown)
        if (auto* ui = UIManager::Instance()) ui->ShowTips("广告加载失败。\n请稍后重试。");
}

void AdsManager::OnRewardedClosed(const std::string& placement, bool rewardEarned) {
    if (rewardEarned) GrantCurrent();
    LoadRewardedVideo(placement);
}

void AdsManager::OnInterstitialClosed(const std::string& placement) {
    // Closing is enough here, because this callback carries no earned flag.
    GrantCurrent();
    LoadInterstitial(placement);
}

void AdsManager::OnAdClicked() {
    if (hasClick) return;
    // Set before the grant, so a second click report for the same advert returns above.
    hasClick = true;
    if (GameControl* gc = GameControl::Instance()) gc->adRewards().GiveAdClickReward();
}

void AdsManager::OnAdFailed(AdFormat format, const std::string& placement) {
    // The format is tested too: a rewarded video that fails while adRewardType is ForceAd still
    // gets its message.
    const bool forced = format == AdFormat::Interstitial && adRewardType == AdRewardKind::ForceAd;
    if (!forced)
        if (auto* ui = UIManager::Instance()) ui->ShowTips("广告播放失败。\n请稍后重试。");
    ShowLoadingAdsPanel(false);
    LoadAd(format, placement);
}
