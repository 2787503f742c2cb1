#include "economy/LocalAdProvider.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

LocalAdProvider::Outcome LocalAdProvider::ParseOutcome(const char* text) {
    const std::string_view t = text ? text : "";
    if (t == "decline") return Outcome::Decline;
    if (t == "fail") return Outcome::Fail;
    if (!t.empty() && t != "complete") eng::Log::Warning("COLAKICK_LOCAL_ADS: unknown value, adverts complete");
    return Outcome::Complete;
}

LocalAdProvider::Outcome& LocalAdProvider::DefaultOutcome() {
    static Outcome outcome = ParseOutcome(std::getenv("COLAKICK_LOCAL_ADS"));
    return outcome;
}

void LocalAdProvider::Init(std::function<void(bool)> done) {
    if (done) done(true);
}

void LocalAdProvider::SetListener(AdFormat format, AdListener* listener) { listeners_[format] = listener; }

void LocalAdProvider::Load(AdFormat format, const std::string& placement) { loaded_.insert({format, placement}); }

bool LocalAdProvider::IsReady(AdFormat format, const std::string& placement) const {
    return !neverReady.count(placement) && loaded_.count({format, placement}) > 0;
}

void LocalAdProvider::Show(AdFormat format, const std::string& placement) {
    loaded_.erase({format, placement});
    eng::Log::Info("播放广告: " + placement);
    shown_.push_back({format, placement, outcome, clicksOnNextAd});
    clicksOnNextAd = 0;
}

// An advert ends on a later frame, as a real one would.
void LocalAdProvider::Update() {
    std::vector<Shown> ended;
    ended.swap(shown_);
    for (const Shown& s : ended) Deliver(s);
}

void LocalAdProvider::Deliver(const Shown& s) {
    auto it = listeners_.find(s.format);
    if (it == listeners_.end() || !it->second) return;
    AdListener& l = *it->second;
    for (int i = 0; i < s.clicks; ++i) l.OnAdClicked(s.placement);
    switch (s.outcome) {
        case Outcome::Complete: l.OnAdClosed(s.placement, true); break;
        case Outcome::Decline:
            if (s.format == AdFormat::RewardedVideo) l.OnAdClosed(s.placement, false);
            else l.OnAdFailedToPlay(s.placement, "declined");
            break;
        case Outcome::Fail: l.OnAdFailedToPlay(s.placement, "failed"); break;
    }
}
