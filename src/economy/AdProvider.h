#pragma once
// The seam between the advert front and whatever plays adverts: the operations
// an advert service offers and the callbacks it makes, so that a real service
// replaces the local one without touching the game. Rewarded videos and
// interstitials are loaded by placement (with a map of extra settings), checked
// for readiness and shown. Every callback is delivered from the provider's
// Update, on the main thread.
#include <map>
#include <memory>
#include <string>

enum class AdFormat { RewardedVideo, Interstitial };
// The answer to the user-location question, and the consent levels.
enum class UserLocation { Unknown, InEu, OutsideEu };
enum class ConsentLevel { Unknown, Given, Denied };

using AdSettings = std::map<std::string, std::string>;

class RewardedVideoCallbacks {
public:
    virtual ~RewardedVideoCallbacks() = default;
    virtual void OnClosed(const std::string& placement, bool rewardEarned) = 0;
    virtual void OnClicked(const std::string& placement) = 0;
    virtual void OnFailedToPlay(const std::string& placement, int code, const std::string& message) = 0;
    virtual void OnFailedToLoad(const std::string& placement, int code, const std::string& message) = 0;
    // Nothing the game uses.
    virtual void OnLoaded(const std::string& /*placement*/) {}
    virtual void OnShown(const std::string& /*placement*/) {}
    virtual void OnRewardNotice(const std::string& /*placement*/) {}
};

class InterstitialCallbacks {
public:
    virtual ~InterstitialCallbacks() = default;
    // An interstitial has no reward flag: closing it counts as watched.
    virtual void OnClosed(const std::string& placement) = 0;
    virtual void OnClicked(const std::string& placement) = 0;
    virtual void OnFailedToPlayVideo(const std::string& placement, int code, const std::string& message) = 0;
    virtual void OnFailedToShow(const std::string& placement) = 0;
    // Nothing the game uses.
    virtual void OnFailedToLoad(const std::string& /*placement*/, int /*code*/, const std::string& /*message*/) {}
    virtual void OnLoaded(const std::string& /*placement*/) {}
    virtual void OnShown(const std::string& /*placement*/) {}
    virtual void OnVideoStarted(const std::string& /*placement*/) {}
    virtual void OnVideoEnded(const std::string& /*placement*/) {}
};

class SdkInitCallbacks {
public:
    virtual ~SdkInitCallbacks() = default;
    virtual void OnInitialised() = 0;
    virtual void OnInitFailed(int code, const std::string& message) = 0;
};

class UserLocationCallbacks {
public:
    virtual ~UserLocationCallbacks() = default;
    virtual void OnUserLocation(UserLocation location) = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void SetDebugLogging(bool on) = 0;
    virtual void RequestUserLocation(std::shared_ptr<UserLocationCallbacks> listener) = 0;
    virtual ConsentLevel GetConsentLevel() const = 0;
    virtual void ShowConsentDialog() = 0;
    virtual void Init(const std::string& appId, const std::string& appKey, std::shared_ptr<SdkInitCallbacks> listener) = 0;

    virtual void SetRewardedVideoListener(std::shared_ptr<RewardedVideoCallbacks> listener) = 0;
    virtual void SetInterstitialListener(std::shared_ptr<InterstitialCallbacks> listener) = 0;
    virtual void Load(AdFormat format, const std::string& placement, const AdSettings& settings) = 0;
    virtual bool IsReady(AdFormat format, const std::string& placement) const = 0;
    virtual void Show(AdFormat format, const std::string& placement) = 0;

    // Called once per frame by the advert front; delivers what has happened.
    virtual void Update() {}
};
