// The server's play-date answer: which date is remembered and when a gift is given.
#include <gtest/gtest.h>

#include "core/PlayDate.h"
#include "data/GameSettings.h"
#include "engine/core/Log.h"
#include "economy/Backpack.h"
#include "support/GameFixture.h"

namespace {

// Runs a table of server answers through the play-date handler of one booted game. Each row puts
// its own stored date into GameSettings, calls OnAnswer, then checks the date left there and the
// change in the backpack's count of item 4000003. The rows share the game and its backpack, so a
// gift is measured as a difference and not as a total.
struct PlayDateTest : GameFixture {};

TEST_F(PlayDateTest, TheAnswerSetsTheDateAndANewDayAfterTheFirstGivesAGift) {
    Boot();
    const eng::DateTime before(2024, 5, 1);
    struct Case {
        eng::DateTime stored;
        ReturnCode code;
        std::optional<std::vector<int>> date;
        std::optional<bool> newDay;
        std::optional<eng::DateTime> storedAfter;  // none: the device's now
        bool gift;
    };
    // The gift needs three things at once: a Success code, a new-day flag of true and a stored
    // date other than MinValue. The fourth row differs from the first only in that stored date and
    // gets nothing. A readable date is taken even from a Failure answer, as the fifth row shows.
    const Case cases[] = {
        {before, ReturnCode::Success, std::vector<int>{2024, 5, 2}, true, eng::DateTime(2024, 5, 2), true},
        {before, ReturnCode::Success, std::vector<int>{2024, 5, 2}, false, eng::DateTime(2024, 5, 2), false},
        {before, ReturnCode::Success, std::vector<int>{2024, 5, 2}, std::nullopt, eng::DateTime(2024, 5, 2), false},
        {eng::DateTime::MinValue(), ReturnCode::Success, std::vector<int>{2024, 5, 2}, true, eng::DateTime(2024, 5, 2), false},
        {before, ReturnCode::Failure, std::vector<int>{2024, 5, 3}, true, eng::DateTime(2024, 5, 3), false},
        {before, ReturnCode::Success, std::vector<int>{2024, 13, 40}, true, before, false},  // no readable date
        {before, ReturnCode::Failure, std::nullopt, std::nullopt, before, false},
        {before, ReturnCode::Other, std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        GameSettings::Get().LastAddGamePlayDate = c.stored;
        auto packs = [this] {
            const ItemRecord* pack = gc().backpack().FindInBackpack(4000003);
            return pack ? pack->Count : 0;
        };
        // Taken afresh for each row: the first row's gift is still in the backpack when the second
        // row expects a difference of 0.
        const int had = packs();
        gc().playDate().OnAnswer(c.code, c.date, c.newDay);
        const eng::DateTime after = GameSettings::Get().LastAddGamePlayDate;
        // Only the last row has no expected date; there it is enough that the stored 2024-05-01
        // was replaced.
        if (c.storedAfter) EXPECT_EQ(after, *c.storedAfter);
        else EXPECT_NE(after, c.stored);
        EXPECT_EQ(packs() - had, c.gift ? 1 : 0);
    }
}

}  // namespace
