#pragma once
// The seam between the advert front and whatever plays adverts: rewarded videos
// and interstitials by placement, each loaded, checked for readiness and shown.
// Outcomes come back through the listener of the format, on the main thread.
#include <functional>
#include <string>

enum class AdFormat { RewardedVideo, Interstitial };

class AdListener {
public:
    virtual ~AdListener() = default;
    // An interstitial has no reward flag: closing it counts as watched.
    virtual void OnAdClosed(const std::string& placement, bool rewardEarned) = 0;
    virtual void OnAdClicked(const std::string& placement) = 0;
    virtual void OnAdFailedToPlay(const std::string& placement, const std::string& message) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& message) = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual void Init(std::function<void(bool ok)> done) = 0;
    virtual void SetListener(AdFormat format, AdListener* listener) = 0;
    virtual void Load(AdFormat format, const std::string& placement) = 0;
    virtual bool IsReady(AdFormat format, const std::string& placement) const = 0;
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    // Called once per frame by the advert front; delivers what has happened.
    virtual void Update() {}
};
