#pragma once
// The stand-in for an advert service: there is none in this build. Every load
// is ready at once; a shown advert ends on the next frame as the setting says:
// watched to the end, declined (a video closed early, an interstitial that
// could not be shown), or failed to play.
#include <map>
#include <set>
#include <string>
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
    // Placements that report themselves not ready, loaded or not.
    std::set<std::string> neverReady;
    // Clicks the next shown advert reports before it ends.
    int clicksOnNextAd = 0;

    void Init(std::function<void(bool ok)> done) override;
    void SetListener(AdFormat format, AdListener* listener) override;
    void Load(AdFormat format, const std::string& placement) override;
    bool IsReady(AdFormat format, const std::string& placement) const override;
    void Show(AdFormat format, const std::string& placement) override;
    void Update() override;

private:
    struct Shown {
        AdFormat format;
        std::string placement;
        Outcome outcome;
        int clicks;
    };
    void Deliver(const Shown& shown);
    std::vector<Shown> shown_;
    std::map<AdFormat, AdListener*> listeners_;
    std::set<std::pair<AdFormat, std::string>> loaded_;
};
