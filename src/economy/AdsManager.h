#pragma once
// The front to the advert service: initialises it (asking first where the
// player is, and showing the consent dialog to a player in the EU whose consent
// is unknown), keeps one rewarded video and one interstitial loaded, plays the
// advert of a reward kind (waiting up to five seconds when it is not ready) and
// turns the outcomes into reward grants on the controller and into the player's
// failure messages.
//
// Four listeners receive the service's callbacks. They hold the front by a
// checked reference, so a callback after the front is gone, or for a placement
// the front does not use, changes nothing. The application id, the key and the
// placement ids are build settings; the key is never logged.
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
    static std::string AddCoinSceneID;
    static std::string RewardGiftID;
    static std::string ReturnCokeID;
    static std::string RecoverSceneID;
    static std::string ForceID;
    static inline bool sdkInitialised = false;
    static const std::string& AppId();
    static const std::string& AppKey();

    bool hasClick = false;
    AdRewardKind adRewardType = AdRewardKind::CoinAdd;

    AdsManager();
    ~AdsManager() override;

    void Start() override;
    void Update() override;

    // The local stand-in serves until another provider is installed.
    void SetProvider(std::shared_ptr<AdProvider> provider);
    AdProvider& provider() { return *provider_; }

    void PlayRewardAd(AdRewardKind kind);
    void PlayForcedAd();
    void InitSdk();
    void OnSdkReady();
    void LoadRewardedVideo(const std::string& placement);
    void LoadInterstitial(const std::string& placement);
    void ShowRewardedVideo(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    // The diagnostic sink of the callbacks the game does not use: it discards them.
    static void AdLog(const std::string& text);

    static AdFormat FormatOf(AdRewardKind kind);
    static const std::string& PlacementOf(AdRewardKind kind);
    // Whether the front uses the placement for adverts of that format.
    static bool UsesPlacement(AdFormat format, const std::string& placement);

    // What the listeners report.
    void OnRewardedClosed(const std::string& placement, bool rewardEarned);
    void OnInterstitialClosed(const std::string& placement);
    void OnAdClicked();
    void OnAdFailed(AdFormat format, const std::string& placement);
    void OnUserLocation(UserLocation location);

private:
    class RewardedVideoListener;
    class InterstitialListener;
    class SdkInitListener;
    class UserLocationListener;

    void LoadAd(AdFormat format, const std::string& placement);
    void ShowPlacement(AdFormat format, const std::string& placement);
    eng::Routine WaitAdReady();
    static void ShowLoadingAdsPanel(bool shown);

    std::shared_ptr<AdProvider> provider_;
    std::shared_ptr<RewardedVideoListener> rewardedListener_;
    std::shared_ptr<InterstitialListener> interstitialListener_;
};
