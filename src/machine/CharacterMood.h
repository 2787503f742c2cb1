#pragma once
// The current character's mood and the time it last changed.
#include "data/Mood.h"

class CharacterMood {
public:
    static constexpr int kHappyMinutes = 10;

    // Sets the mood and stamps LastMoodTime with now, saving the time; the mood
    // itself goes out with the next save of the player data.
    void SetMood(Mood mood);
    void SetMood(int mood);
    // A happy mood ends after ten minutes, or at once when the clock was turned back.
    void CheckMoodDecay();
    // The mood's face and name in the backpack (MoodImage, MoodText) and on the
    // play screen (GamingMoodImage, GamingMoodText). Any unknown value shows the
    // normal face and no name.
    void ShowMood(Mood mood) const;
    void ShowPlayMood(Mood mood) const;
};
