/*
 * Moves the wall clock under a mood and checks which moods fall back to Normal. SetMood stamps
 * LastMoodTime, and CheckMoodDecay is called after each move of the clock.
 */
#include "MachineFixture.h"
#include "machine/CharacterMood.h"

namespace {

TEST_F(MachineTest, AHappyMoodEndsAfterTenMinutesOrWhenTheClockGoesBack) {
    CharacterMood mood;
    mood.SetMood(Mood::Happy);
    EXPECT_EQ(data().LastMoodTime, eng::WallClock::Now());
    // Exactly ten minutes is still within the limit; one second more ends it.
    eng::WallClock::Advance(eng::TimeSpan::FromMinutes(10));
    mood.CheckMoodDecay();
    EXPECT_EQ(data().CurrentCharacter()->Mood, static_cast<int>(Mood::Happy));
    eng::WallClock::Advance(eng::TimeSpan::FromSeconds(1));
    mood.CheckMoodDecay();
    EXPECT_EQ(data().CurrentCharacter()->Mood, static_cast<int>(Mood::Normal));

    mood.SetMood(Mood::Happy);
    eng::WallClock::Advance(eng::TimeSpan::FromMinutes(-11));
    mood.CheckMoodDecay();
    EXPECT_EQ(data().CurrentCharacter()->Mood, static_cast<int>(Mood::Normal));

    mood.SetMood(Mood::Ill);
    // Ill does not wear off: five hours leave it.
    eng::WallClock::Advance(eng::TimeSpan::FromHours(5));
    mood.CheckMoodDecay();
    EXPECT_EQ(data().CurrentCharacter()->Mood, static_cast<int>(Mood::Ill));
}

}  // namespace
