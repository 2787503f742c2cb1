#pragma once
// The stand-in for an advert service: there is none in this build. It answers
// the user-location question with "outside the EU" and a known consent level,
// initialises at once, is ready once a placement was loaded, and ends a shown
// advert on a later frame as the setting says: watched to the end, declined (a
// video closed early, an interstitial that could not be shown), or failed to
// play. Every answer comes out of Update, as a real service's callbacks would.
// Tests script the answers, the readiness, the clicks and the outcome.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/AdProvider.h"

class LocalAdProvider : public AdProvider {
public:
    enum class Outcome { Complete, Decline, Fail };

    // The outcome of every advert: the environment variable COLAKICK_LOCAL_ADS
    // ("complete", "decline" or "fail"), else Complete.
    static Outcome& DefaultOutcome();
    static Outcome ParseOutcome(const char* text);

    Outcome outcome = DefaultOutcome();
    UserLocation location = UserLocation::OutsideEu;
    ConsentLevel consent = ConsentLevel::Given;
    bool initSucceeds = true;
    // Placements that report themselves not ready, loaded or not.
    std::set<std::string> neverReady;
    // Clicks the next shown advert reports before it ends.
    int clicksOnNextAd = 0;

    // What the front asked for, for tests.
    int consentDialogsShown = 0;
    bool debugLogging = true;
    std::vector<std::string> initialisedWith;  // app id, then whether a key came (never the key)

    void SetDebugLogging(bool on) override { debugLogging = on; }
    void RequestUserLocation(std::shared_ptr<UserLocationCallbacks> listener) override;
    ConsentLevel GetConsentLevel() const override { return consent; }
    void ShowConsentDialog() override { ++consentDialogsShown; }
    void Init(const std::string& appId, const std::string& appKey, std::shared_ptr<SdkInitCallbacks> listener) override;
    void SetRewardedVideoListener(std::shared_ptr<RewardedVideoCallbacks> listener) override { rewarded_ = std::move(listener); }
    void SetInterstitialListener(std::shared_ptr<InterstitialCallbacks> listener) override { interstitial_ = std::move(listener); }
    void Load(AdFormat format, const std::string& placement, const AdSettings& settings) override;
    bool IsReady(AdFormat format, const std::string& placement) const override;
    void Show(AdFormat format, const std::string& placement) override;
    void Update() override;

    // A callback of the service, delivered with the next Update (tests send stray ones).
    void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
    RewardedVideoCallbacks* rewardedListener() const { return rewarded_.get(); }
    InterstitialCallbacks* interstitialListener() const { return interstitial_.get(); }

private:
    void End(AdFormat format, const std::string& placement, Outcome outcome, int clicks);

    std::vector<std::function<void()>> pending_;
    std::shared_ptr<RewardedVideoCallbacks> rewarded_;
    std::shared_ptr<InterstitialCallbacks> interstitial_;
    std::set<std::pair<AdFormat, std::string>> loaded_;
};
