#pragma once
// The current character's wish (GameData::Want): at most one cola to drink
// within ten minutes. The backpack's opening calls, in this order,
// CheckMoodDecay, RefreshWish and ShowMood with the current mood, then shows
// WantPanel exactly when a wish is open and SeeWantToDoTips while the wish hint
// has not been read. Drinking the wished cola calls FulfilWish with the wish's kind.
#include <functional>

#include "data/WantInfo.h"
#include "engine/platform/DateTime.h"

class CharacterMood;
class Growth;
class Tasks;

class Wishes {
public:
    static constexpr int kWishMinutes = 10;

    Wishes(CharacterMood& mood, Growth& growth, Tasks& tasks)
        : mood_(mood), growth_(growth), tasks_(tasks) {}

    // A closed record is due ten minutes after its time; an open wish once its
    // deadline has passed. A clock set back more than ten minutes makes either due.
    static bool IsWishDue(const WantInfo& want, eng::DateTime now);

    // Only in a normal or happy mood, and only when due: a closed record gives
    // way to a new wish of a random kind; an open wish has expired, which makes
    // the character depressive (saved at once, with the player data), shows the
    // wish's message once and leaves the empty record. Saves "Want".
    void RefreshWish();

    // The open wish of that kind is fulfilled: happy mood, the wish closed and
    // saved, growth + 500 per heart with its message, task 42. Anything else
    // (another kind, no open wish) changes nothing, so a second call pays nothing.
    void FulfilWish(int kind);

    // The wish button's hint: the wish's text with how to get the cola; the
    // first reading hides the blinking hint for good.
    void ShowWishTips();

    // Shows the materials of a home-made cola; the wish hint's confirm runs it.
    // Set by the recipe book; while empty the hint only closes.
    std::function<void(int colaId)> ShowColaRecipeTips;

private:
    CharacterMood& mood_;
    Growth& growth_;
    Tasks& tasks_;
};
