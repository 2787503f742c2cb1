/*
 * Imitates an advert service with a queue: requests record their state at once and post their
 * answers, and Update delivers them. Listeners are therefore not called from inside the request
 * itself. A placement goes from Load to ready to Show, and showing it uses up the load. Without
 * regular calls to Update no answer arrives.
 */
#include "economy/LocalAdProvider.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

// Null and empty text mean Complete without a warning; another unknown word also gives Complete,
// but logs one.
LocalAdProvider::Outcome LocalAdProvider::ParseOutcome(const char* text) {
    const std::string_view t = text ? text : "";
    if (t == "decline") return Outcome::Decline;
    if (t == "fail") return Outcome::Fail;
    if (!t.empty() && t != "complete") eng::Log::Warning("COLAKICK_LOCAL_ADS: unknown value, adverts complete");
    return Outcome::Complete;
}

// The environment is read once, at the first call. The reference lets a caller change the default
// for providers made afterwards; existing ones keep their own copy.
LocalAdProvider::Outcome& LocalAdProvider::DefaultOutcome() {
    static Outcome outcome = ParseOutcome(std::getenv("COLAKICK_LOCAL_ADS"));
    return outcome;
}

void LocalAdProvider::RequestUserLocation(std::shared_ptr<UserLocationCallbacks> listener) {
    // The location is read when the answer is delivered, so a change made before the next Update
    // still counts.
    Post([this, listener] {
        if (listener) listener->OnUserLocation(location);
    });
}

void LocalAdProvider::Init(const std::string& appId, const std::string& appKey,
                           std::shared_ptr<SdkInitCallbacks> listener) {
    initialisedWith = {appId, appKey.empty() ? "no key" : "a key"};
    Post([this, listener] {
        if (!listener) return;
        if (initSucceeds) listener->OnInitialised();
        else listener->OnInitFailed(1, "init failed");
    });
}

void LocalAdProvider::Load(AdFormat format, const std::string& placement, const AdSettings&) {
    // The placement is ready from here on, before OnLoaded is delivered.
    loaded_.insert({format, placement});
    Post([this, format, placement] {
        if (format == AdFormat::RewardedVideo && rewarded_) rewarded_->OnLoaded(placement);
        if (format == AdFormat::Interstitial && interstitial_) interstitial_->OnLoaded(placement);
    });
}

bool LocalAdProvider::IsReady(AdFormat format, const std::string& placement) const {
    return !neverReady.count(placement) && loaded_.count({format, placement}) > 0;
}

void LocalAdProvider::Show(AdFormat format, const std::string& placement) {
    loaded_.erase({format, placement});
    eng::Log::Info("播放广告: " + placement);
    // Outcome and clicks are fixed at the moment of showing. The clicks are then reset, so they
    // belong to this advert alone.
    const Outcome o = outcome;
    const int clicks = clicksOnNextAd;
    clicksOnNextAd = 0;
    Post([this, format, placement, o, clicks] { End(format, placement, o, clicks); });
}

// An advert ends on a later frame, as a real one would.
void LocalAdProvider::Update() {
    std::vector<std::function<void()>> due;
    // The queue is swapped out before it runs, so a callback may post another one: it lands in the
    // empty queue and waits for the next Update, and the loop's vector does not change under it.
    due.swap(pending_);
    for (auto& callback : due) callback();
}

void LocalAdProvider::End(AdFormat format, const std::string& placement, Outcome o, int clicks) {
    if (format == AdFormat::RewardedVideo) {
        // The local copy keeps the listener alive through the calls, even if one of them sets a
        // different listener.
        std::shared_ptr<RewardedVideoCallbacks> l = rewarded_;
        if (!l) return;
        for (int i = 0; i < clicks; ++i) l->OnClicked(placement);
        switch (o) {
            case Outcome::Complete: l->OnClosed(placement, true); break;
            case Outcome::Decline: l->OnClosed(placement, false); break;
            case Outcome::Fail: l->OnFailedToPlay(placement, 2, "failed"); break;
        }
        return;
    }
    std::shared_ptr<InterstitialCallbacks> l = interstitial_;
    if (!l) return;
    for (int i = 0; i < clicks; ++i) l->OnClicked(placement);
    switch (o) {
        case Outcome::Complete: l->OnClosed(placement); break;
        // An interstitial has no early close to report, so Decline becomes a failure to show,
        // while a rewarded video reports a close without reward.
        case Outcome::Decline: l->OnFailedToShow(placement); break;
        case Outcome::Fail: l->OnFailedToPlayVideo(placement, 2, "failed"); break;
    }
}
