// Counters and stats read back from the files at their largest value: each
// place that adds to one stops at the top instead of wrapping round.
#include "LevelFixture.h"

#include <climits>

#include "core/StartupSequence.h"
#include "data/GameSettings.h"
#include "economy/AdRewards.h"
#include "economy/Backpack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/WallClock.h"
#include "play/CarriedItemEffects.h"
#include "play/WaterDieTrigger.h"

namespace {

class StoredCountersTest : public LevelFixture {
protected:
    // The base fixture has to be set up first. The floor is laid before the player is spawned, and
    // one frame runs so that the cases start with a scene that has been through an update.
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        Floor();
        SpawnPlayer();
        world->RunFrames(1);
    }
};

TEST_F(StoredCountersTest, CountersAtTheirLargestStayThere) {
    constexpr int kTop = INT_MAX;
    constexpr int egg = 2000011;
    GameSettings& s = GameSettings::Get();
    // One counter's test in three steps. The steps capture by reference and share one player and
    // one settings object, so each case sets its own counters in arrange and inherits whatever the
    // earlier cases left behind.
    struct Case {
        const char* what;
        std::function<void()> arrange, act, check;
    };
    const Case cases[] = {
        {"the play days at the first start of a day",
         [&] {
             s.GameDay = s.ConGameDay = kTop;
             // Yesterday as the last play date makes this start the first of a new day, and one
             // that follows directly on the day before, so both counters are due for an increase.
             s.LastPlayDateTime = eng::WallClock::Now().AddDays(-1);
         },
         [&] { gc->startup().ApplyFirstLoginRules(); },
         [&] {
             EXPECT_EQ(s.GameDay, kTop);
             EXPECT_EQ(s.ConGameDay, kTop);
         }},
        {"the hearts on entering a level",
         [&] { player->character()->Hearts = player->character()->ExtraHearts = kTop; },
         [&] { player->RefreshHearts(); }, [&] { EXPECT_EQ(player->MaxHearts, kTop); }},
        {"the steps of a carried egg",
         [&] {
             gc->backpack().AddToCarriedById(egg, 1);
             // One step from the top, a wrapped sum would be negative and fall short of hatching.
             // The hatched item has the egg's id plus one, which is what the check looks for.
             GameData::Get().HatchSteps[egg] = kTop;
             player->hatchingEggId = egg;
         },
         [&] { CarriedItemEffects::FootStep(*player); },
         [&] { EXPECT_TRUE(gc->backpack().CarriedContains(egg + 1)) << "it hatched"; }},
        {"the advert counters",
         [&] { s.AdsPlay = s.TodayAdsPlay = s.AdsClick = s.RecoverEnergyCount = s.RecoverHeartCount = kTop; },
         [&] {
             gc->adRewards().GiveAdReward(AdRewardKind::EnergyAdd);
             gc->adRewards().GiveAdReward(AdRewardKind::HeartAdd);
             gc->adRewards().GiveAdReward(AdRewardKind::ClickAdHeartAdd);
         },
         [&] {
             // A loop over copies is enough here, since the values are only read.
             for (int v : {s.AdsPlay, s.TodayAdsPlay, s.AdsClick, s.RecoverEnergyCount, s.RecoverHeartCount})
                 EXPECT_EQ(v, kTop);
         }},
        {"the falls into water",
         [&] { s.WaterDieCount = kTop; },
         [&] {
             eng::GameObject* zone = eng::GameObject::Create("Water");
             zone->transform().set_position(player->transform().position());
             // The zone is centred on the player, so the two overlap from the start and no fall is
             // needed.
             zone->AddComponent<eng::BoxCollider>()->set_size({4, 4, 4});
             zone->GetComponent<eng::BoxCollider>()->set_isTrigger(true);
             auto* water = zone->AddComponent<WaterDieTrigger>();
             // Inside a lambda, a failed ASSERT leaves only the lambda: the case's check still
             // runs, and so do the cases after it.
             ASSERT_TRUE(RunUntil([&] { return water->isPlayerDead; }, 2));
         },
         [&] { EXPECT_EQ(s.WaterDieCount, kTop); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        c.act();
        c.check();
    }
}

}  // namespace
