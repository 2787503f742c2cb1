/*
 * Moves the clock around a wish's deadline and follows the wish through its life: RefreshWish
 * opens one, leaves it waiting or lets it expire, and FulfilWish closes it with a reward. Both
 * leave their result in the current wish and the character's mood, and the mood in turn decides
 * whether RefreshWish acts at all.
 */
#include "MachineFixture.h"
#include "data/ItemId.h"
#include "economy/Backpack.h"
#include "economy/Growth.h"
#include "machine/CharacterMood.h"
#include "machine/Wishes.h"

namespace {

class WishesTest : public MachineTest {
protected:
    CharacterInfo& character() { return *data().CurrentCharacter(); }
    void SetMoodValue(Mood m) { character().Mood = static_cast<int>(m); }
    // The start lies ten minutes before the deadline, the same length that RefreshWish gives a new
    // wish.
    static WantInfo OpenWish(int kind, eng::DateTime deadline) {
        WantInfo w = WantInfo::CreateWant(kind);
        w.StartTime = deadline.AddMinutes(-10);
        w.DeadlineTime = deadline;
        return w;
    }

    // Each of these is built from the ones above it, so the order of declaration must stay.
    Backpack backpack{tasks};
    Growth growth{backpack, tasks};
    CharacterMood mood;
    Wishes wishes{mood, growth, tasks};
};

TEST_F(WishesTest, AWishComesExpiresOrWaitsByMoodStateAndTime) {
    enum class Result { Nothing, NewWish, Expired };
    struct Case {
        Mood mood;
        bool open;
        int minutesAfterDeadline;
        Result result;
    };
    // With no wish open, a new one comes once the clock is about ten minutes away from the last
    // deadline in either direction: 11 and -11 bring one, 9 does not. An open wish expires after
    // its deadline, and also at -11, which is before its own start at -10. In the last three moods
    // nothing happens, however late it is.
    const Case cases[] = {
        {Mood::Normal, false, 11, Result::NewWish},
        {Mood::Normal, false, 9, Result::Nothing},
        {Mood::Happy, false, -11, Result::NewWish},  // the clock set back
        {Mood::Normal, true, 1, Result::Expired},
        {Mood::Happy, true, -5, Result::Nothing},
        {Mood::Normal, true, -11, Result::Expired},  // the clock set back
        {Mood::Ill, true, 60, Result::Nothing},
        {Mood::Depressive, false, 60, Result::Nothing},
        {Mood::Schizophrenia, false, 60, Result::Nothing},
    };
    const eng::DateTime deadline(2024, 5, 20, 14, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.mood) << (c.open ? " open " : " closed ")
                     << c.minutesAfterDeadline);
        // The clock must stand at the deadline before the empty wish is made, because the closed
        // cases count their minutes from that moment.
        SetLocalNow(deadline);
        data().Want = c.open ? OpenWish(0, deadline) : WantInfo::EmptyWant();
        SetMoodValue(c.mood);
        settings().FirstGuide.WantTipsShown = 1;
        const eng::DateTime now = deadline.AddMinutes(c.minutesAfterDeadline);
        SetLocalNow(now);
        // This has to be a copy, since RefreshWish changes the stored wish in place.
        const WantInfo before = data().Want;
        wishes.RefreshWish();
        const WantInfo& after = data().Want;
        switch (c.result) {
            case Result::Nothing:
                EXPECT_EQ(after.IsDone, before.IsDone);
                EXPECT_EQ(after.DeadlineTime, before.DeadlineTime);
                EXPECT_EQ(character().Mood, static_cast<int>(c.mood));
                break;
            case Result::NewWish:
                EXPECT_EQ(after.IsDone, 0);
                // The kind is not fixed, so either one is accepted.
                EXPECT_TRUE(after.WantKind == 0 || after.WantKind == 1);
                EXPECT_TRUE(ItemId::IsCola(after.WantedItemId));
                EXPECT_EQ(after.StartTime, now);
                EXPECT_EQ(after.DeadlineTime, now.AddMinutes(10));
                break;
            case Result::Expired:
                EXPECT_EQ(character().Mood, static_cast<int>(Mood::Depressive));
                // An expired wish is replaced by an empty one: done, with kind -1.
                EXPECT_EQ(after.IsDone, 1);
                EXPECT_EQ(after.WantKind, -1);
                EXPECT_EQ(settings().FirstGuide.WantTipsShown, 0);
                break;
        }
    }
}

TEST_F(WishesTest, AnExpiredWishKeepsTheDepressiveMoodAcrossARestart) {
    const eng::DateTime deadline = eng::WallClock::Now();
    data().Want = OpenWish(1, deadline);
    SetLocalNow(deadline.AddMinutes(1));
    wishes.RefreshWish();
    // The test makes no save call of its own between RefreshWish and the restart.
    Restart();
    manager->LoadAll();
    EXPECT_EQ(character().Mood, static_cast<int>(Mood::Depressive));
    EXPECT_EQ(data().Want.IsDone, 1);
}

TEST_F(WishesTest, FulfillingPaysOncePerWishAndOnlyForItsKind) {
    character().Hearts = 3;
    const int growthBefore = character().Growth;
    data().Want = OpenWish(1, eng::WallClock::Now().AddMinutes(5));
    wishes.FulfilWish(0);
    EXPECT_EQ(data().Want.IsDone, 0) << "another kind fulfils nothing";
    wishes.FulfilWish(1);
    // The second call finds the wish already done, so growth, the counter and the log line must
    // each count once.
    wishes.FulfilWish(1);
    EXPECT_EQ(character().Growth - growthBefore, 1500);
    EXPECT_EQ(settings().WantCompleteCount, 1);
    EXPECT_EQ(character().Mood, static_cast<int>(Mood::Happy));
    EXPECT_EQ(data().Want.IsDone, 1);
    // The deadline moves from five minutes ahead to the present, so the wait for the next wish
    // starts at the fulfilment.
    EXPECT_EQ(data().Want.DeadlineTime, eng::WallClock::Now());
    EXPECT_EQ(eng::Log::Count("要求达成"), 1u);
    EXPECT_EQ(data().NewCompletedTask, (std::vector<int>{42}));
}

}  // namespace
