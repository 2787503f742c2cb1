#include "economy/AdsManager.h"

#include "core/GameControl.h"
#include "economy/AdRewards.h"
#include "economy/LocalAdProvider.h"
#include "engine/core/Log.h"
#include "net/NetworkCheck.h"
#include "ui/UIManager.h"

namespace {

void GrantCurrent() {
    if (GameControl* gc = GameControl::Instance()) gc->adRewards().GiveCurrentAdReward();
}

}  // namespace

// Receives the outcomes of one format of advert.
class AdsManager::FormatListener : public AdListener {
public:
    FormatListener(AdsManager& ads, AdFormat format) : ads_(ads), format_(format) {}
    void OnAdClosed(const std::string& placement, bool rewardEarned) override {
        if (format_ == AdFormat::RewardedVideo) ads_.OnRewardedClosed(placement, rewardEarned);
        else ads_.OnInterstitialClosed(placement);
    }
    void OnAdClicked(const std::string&) override { ads_.OnAdClicked(); }
    void OnAdFailedToPlay(const std::string& placement, const std::string&) override {
        ads_.OnAdFailed(format_, placement);
    }
    void OnAdFailedToLoad(const std::string& placement, const std::string&) override { ads_.Load(format_, placement); }

private:
    AdsManager& ads_;
    AdFormat format_;
};

AdsManager::AdsManager() : provider_(std::make_unique<LocalAdProvider>()) {}
AdsManager::~AdsManager() = default;

void AdsManager::SetProvider(std::unique_ptr<AdProvider> provider) {
    if (!provider) return;
    provider_ = std::move(provider);
    rewardedListener_.reset();
    interstitialListener_.reset();
}

void AdsManager::Start() {
    NetworkCheck::CheckNetwork([this] { InitSdk(); }, nullptr);
}

void AdsManager::Update() { provider_->Update(); }

void AdsManager::InitSdk() {
    sdkInitialised = true;
    provider_->Init([this](bool ok) {
        if (ok) OnSdkReady();
    });
}

void AdsManager::OnSdkReady() {
    LoadRewardedVideo(AddCoinSceneID);
    LoadInterstitial(RecoverSceneID);
}

void AdsManager::LoadRewardedVideo(const std::string& placement) { Load(AdFormat::RewardedVideo, placement); }
void AdsManager::LoadInterstitial(const std::string& placement) { Load(AdFormat::Interstitial, placement); }

void AdsManager::Load(AdFormat format, const std::string& placement) {
    auto& listener = format == AdFormat::RewardedVideo ? rewardedListener_ : interstitialListener_;
    if (!listener) {
        listener = std::make_unique<FormatListener>(*this, format);
        provider_->SetListener(format, listener.get());
    }
    provider_->Load(format, placement);
}

AdFormat AdsManager::FormatOf(AdRewardKind kind) {
    switch (kind) {
        case AdRewardKind::CoinAdd:
        case AdRewardKind::EveryDayGift:
        case AdRewardKind::ReturnCoke:
        case AdRewardKind::RewardGift: return AdFormat::RewardedVideo;
        default: return AdFormat::Interstitial;
    }
}

const std::string& AdsManager::PlacementOf(AdRewardKind kind) {
    switch (kind) {
        case AdRewardKind::CoinAdd:
        case AdRewardKind::EveryDayGift: return AddCoinSceneID;
        case AdRewardKind::ReturnCoke: return ReturnCokeID;
        case AdRewardKind::RewardGift: return RewardGiftID;
        default: return RecoverSceneID;
    }
}

void AdsManager::ShowPlacement(AdFormat format, const std::string& placement) { provider_->Show(format, placement); }

void AdsManager::PlayRewardAd(AdRewardKind kind) {
    adRewardType = kind;
    hasClick = false;
    const AdFormat format = FormatOf(kind);
    const std::string& placement = PlacementOf(kind);
    if (provider_->IsReady(format, placement)) {
        ShowPlacement(format, placement);
        return;
    }
    Load(format, placement);
    StartRoutine(WaitAdReady(), "WaitAdReady");
}

void AdsManager::PlayForcedAd() {
    adRewardType = AdRewardKind::ForceAd;
    if (provider_->IsReady(AdFormat::Interstitial, ForceID)) {
        ShowPlacement(AdFormat::Interstitial, ForceID);
        return;
    }
    // Not ready: skipped this time, without a wait or a message.
    if (!sdkInitialised) InitSdk();
    LoadInterstitial(ForceID);
}

void AdsManager::ShowLoadingAdsPanel(bool shown) {
    if (auto* ui = UIManager::Instance()) ui->LoadingAdsPanel.SetActive(shown);
}

eng::Routine AdsManager::WaitAdReady() {
    if (auto* ui = UIManager::Instance()) ui->TouchBlock(true);
    if (!sdkInitialised) InitSdk();
    ShowLoadingAdsPanel(true);
    bool shown = false;
    for (int i = 0; i < 5 && !shown; ++i) {
        co_await eng::Wait::Realtime(1);
        const AdFormat format = FormatOf(adRewardType);
        const std::string& placement = PlacementOf(adRewardType);
        if (provider_->IsReady(format, placement)) {
            ShowPlacement(format, placement);
            shown = true;
        }
    }
    auto* ui = UIManager::Instance();
    if (!shown && ui) ui->ShowTips("广告加载失败。\n请稍后重试。");
    if (ui) ui->TouchBlock(false);
    ShowLoadingAdsPanel(false);
}

void AdsManager::OnRewardedClosed(const std::string& placement, bool rewardEarned) {
    if (rewardEarned) GrantCurrent();
    LoadRewardedVideo(placement);
}

void AdsManager::OnInterstitialClosed(const std::string& placement) {
    GrantCurrent();
    LoadInterstitial(placement);
}

void AdsManager::OnAdClicked() {
    if (hasClick) return;
    hasClick = true;
    if (GameControl* gc = GameControl::Instance()) gc->adRewards().GiveAdClickReward();
}

void AdsManager::OnAdFailed(AdFormat format, const std::string& placement) {
    const bool forced = format == AdFormat::Interstitial && adRewardType == AdRewardKind::ForceAd;
    if (!forced)
        if (auto* ui = UIManager::Instance()) ui->ShowTips("广告播放失败。\n请稍后重试。");
    ShowLoadingAdsPanel(false);
    Load(format, placement);
}
