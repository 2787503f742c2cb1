#pragma once
// The front to the advert service: keeps one rewarded video and one
// interstitial loaded, plays the advert of a reward kind (waiting up to five
// seconds when it is not ready) and turns the outcomes into reward grants on
// the controller and into the player's failure messages.
#include <memory>
#include <string>

#include "data/MonoSingleton.h"
#include "engine/core/World.h"  // MonoSingleton::Instance looks objects up through it
#include "economy/AdProvider.h"
#include "economy/AdRewardKind.h"
#include "engine/core/Routine.h"

class AdsManager : public MonoSingleton<AdsManager> {
public:
    // Placements; the rewarded ones share one id and the interstitials another,
    // as the advert service is set up.
    static inline std::string AddCoinSceneID = "rewarded_video";
    static inline std::string RewardGiftID = "rewarded_video";
    static inline std::string ReturnCokeID = "rewarded_video";
    static inline std::string RecoverSceneID = "interstitial";
    static inline std::string ForceID = "interstitial";
    static inline bool sdkInitialised = false;

    bool hasClick = false;
    AdRewardKind adRewardType = AdRewardKind::CoinAdd;

    AdsManager();
    ~AdsManager() override;

    void Start() override;
    void Update() override;

    // The local stand-in serves until another provider is installed.
    void SetProvider(std::unique_ptr<AdProvider> provider);
    AdProvider& provider() { return *provider_; }

    void PlayRewardAd(AdRewardKind kind);
    void PlayForcedAd();
    void InitSdk();
    void OnSdkReady();
    void LoadRewardedVideo(const std::string& placement);
    void LoadInterstitial(const std::string& placement);

    static AdFormat FormatOf(AdRewardKind kind);
    static const std::string& PlacementOf(AdRewardKind kind);

    // What the advert service reports.
    void OnRewardedClosed(const std::string& placement, bool rewardEarned);
    void OnInterstitialClosed(const std::string& placement);
    void OnAdClicked();
    void OnAdFailed(AdFormat format, const std::string& placement);

private:
    class FormatListener;

    void Load(AdFormat format, const std::string& placement);
    void ShowPlacement(AdFormat format, const std::string& placement);
    eng::Routine WaitAdReady();
    static void ShowLoadingAdsPanel(bool shown);

    std::unique_ptr<AdProvider> provider_;
    std::unique_ptr<AdListener> rewardedListener_;
    std::unique_ptr<AdListener> interstitialListener_;
};
