/*
 * Checks the daily gift button, the gift itself and the cola collection in a booted game, plus the
 * date comparison on its own. GameSettings holds the gifts used today and the colas made, and the
 * screen shows them only after a refresh or when the panel opens. That is why the tests change a
 * setting first, then refresh or click, and only then look at the screen.
 */
#include "support/GameFixture.h"

#include "ui/ChildParts.h"
#include "economy/DailyGift.h"
#include "data/ItemId.h"
#include "data/TextColors.h"
#include "engine/ui/Image.h"

namespace {

class DailyGiftTest : public GameFixture {
protected:
    std::string ButtonText() {
        return uichild::Part<eng::Text>(ui().EveryDayGiftBtn.gameObject(), "Canvas/Image/Text")->text();
    }
};

// EveryDayGift counts the gifts used, so the button shows 5 minus that number and hides at 5. The
// clock is set before Boot, which puts the boot itself on the 20th. Two minutes after 23:59 the
// refresh finds a new date, resets the count to 0 and stores the new day at midnight.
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

// Restart loads the game from its save, so finding the two packs afterwards shows that the gift
// was written to disk.
TEST_F(DailyGiftTest, TheDailyGiftAddsItsPacksAndSavesThem) {
    Boot();
    gc().dailyGift().GiveDailyGift(2);
    Run(0.2f);
    EXPECT_EQ(TipsText(), "获得 每日礼包 2个！");
    Restart();
    const auto& pack = GameData::Get().PackageItems;
    auto it = std::find_if(pack.begin(), pack.end(), [](const ItemRecord& i) { return i.Id == 4000003; });
    ASSERT_NE(it, pack.end());
    EXPECT_EQ(it->Count, 2);
}

// A cola entered while the panel is closed turns its cell red at the next opening. Cell 178 is
// read as well, to show that the neighbour keeps its colour.
TEST_F(DailyGiftTest, TheCollectionMarksTheColasMadeWhenItOpens) {
    Boot();
    eng::Transform* root = ui().CokeCollectionRoot.get();
    ASSERT_EQ(root->childCount(), 180);
    auto colour = [root](int cell) { return root->GetChild(cell)->gameObject().GetComponent<eng::Image>()->color(); };
    const eng::Color plain = colour(179);
    ASSERT_TRUE(Click("CokeCollectionBtn"));
    EXPECT_TRUE(Active("CokeCollectionPanel"));
    EXPECT_EQ(colour(179), plain) << "nothing made yet";
    ASSERT_TRUE(Click("CokeCollectionCloseBtn"));

    GameSettings::Get().CokeCollection[ItemId::MakeColaId(0, 1, 2, 9, 2, 0)] = 1;
    ASSERT_TRUE(Click("CokeCollectionBtn"));
    EXPECT_EQ(colour(179), TextColors::Get().Red);
    EXPECT_EQ(colour(178), plain);
}

TEST(DailyGiftDayTest, SameDayComparesTheCalendarDate) {
    EXPECT_TRUE(DailyGift::IsSameDay(eng::DateTime(2024, 1, 1, 0, 0, 0), eng::DateTime(2024, 1, 1, 23, 59, 59)));
    // Same month, day and hour in different years, so the year must count too.
    EXPECT_FALSE(DailyGift::IsSameDay(eng::DateTime(2023, 1, 1, 9, 0, 0), eng::DateTime(2024, 1, 1, 9, 0, 0)));
}

}  // namespace
