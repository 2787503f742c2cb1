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
    // The current character's mood; Normal when there is no character.
    Mood CurrentMood() const;
    // A happy mood ends after ten minutes, or at once when the clock was turned back.
    void CheckMoodDecay();
    // The mood's face and name on the play screen, and on the character's own
    // display (any unknown value shows the normal face and no name).
    void ShowPlayMood(Mood mood) const;
    void ShowMood(Mood mood) const;
};
