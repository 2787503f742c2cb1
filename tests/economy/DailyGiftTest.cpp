#include "support/GameFixture.h"

#include "ui/ChildParts.h"
#include "economy/DailyGift.h"

namespace {

class DailyGiftTest : public GameFixture {
protected:
    std::string ButtonText() {
        return uichild::Part<eng::Text>(ui().EveryDayGiftBtn.gameObject(), "Canvas/Image/Text")->text();
    }
};

TEST_F(DailyGiftTest, TheButtonCountsWhatIsLeftTodayAndANewDayStartsAgain) {
    SetLocalNow(eng::DateTime(2024, 5, 20, 23, 59, 0));
    Boot();
    EXPECT_EQ(ButtonText(), "5");
    GameSettings::Get().EveryDayGift = 2;
    gc().dailyGift().RefreshDailyGiftButton();
    EXPECT_EQ(ButtonText(), "3");
    GameSettings::Get().EveryDayGift = 5;
    gc().dailyGift().RefreshDailyGiftButton();
    EXPECT_FALSE(Active("EveryDayGiftBtn"));

    eng::WallClock::Advance(eng::TimeSpan::FromMinutes(2));  // past midnight
    gc().dailyGift().RefreshDailyGiftButton();
    EXPECT_EQ(GameSettings::Get().EveryDayGift, 0);
    EXPECT_TRUE(Active("EveryDayGiftBtn"));
    EXPECT_EQ(ButtonText(), "5");
    EXPECT_EQ(GameSettings::Get().LastAddGamePlayDate, eng::DateTime(2024, 5, 21, 0, 0, 0));
}

TEST(DailyGiftDayTest, SameDayComparesTheCalendarDate) {
    EXPECT_TRUE(DailyGift::IsSameDay(eng::DateTime(2024, 1, 1, 0, 0, 0), eng::DateTime(2024, 1, 1, 23, 59, 59)));
    EXPECT_FALSE(DailyGift::IsSameDay(eng::DateTime(2023, 1, 1, 9, 0, 0), eng::DateTime(2024, 1, 1, 9, 0, 0)));
}

}  // namespace
