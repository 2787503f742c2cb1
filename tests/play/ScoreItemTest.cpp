// Score items: what each kind is worth by the way it was hit, and the hits
// themselves on the level's controller, player and can.
#include "LevelFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/CanItem.h"
#include "play/ScoreItem.h"

using eng::GameObject;
using eng::Vector3;

namespace {

TEST(ScoreItemRulesTest, ScoreByKindAndHitType) {
    // Stands for an empty optional in the table; the real scores used here are positive, so it
    // cannot be mistaken for one.
    constexpr int none = -1;  // the hit is cancelled
    struct Case {
        ScoreItemType kind;
        int player, can, kick;
    } cases[] = {
        {ScoreItemType::RedJewel, 10, 15, 15}, {ScoreItemType::Heart, 10, 15, 15},
        {ScoreItemType::Bomb, 10, 10, none},   {ScoreItemType::Virus, 10, 10, 10},
        {ScoreItemType::Cup, 10, 10, 10},      {ScoreItemType::Trap, 10, 10, none},
        {ScoreItemType::None, 10, 10, 10},
    };
    // With a base of 10, jewels and hearts earn 5 more when hit by the can or a kick. A kick on a
    // bomb or a trap is cancelled and yields no score, which differs from a score of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const int got[] = {ScoreItem::ScoreFor(c.kind, HitType::Player, 10).value_or(none),
                           ScoreItem::ScoreFor(c.kind, HitType::CokeCan, 10).value_or(none),
                           ScoreItem::ScoreFor(c.kind, HitType::KickTrigger, 10).value_or(none)};
        EXPECT_EQ(got[0], c.player);
        EXPECT_EQ(got[1], c.can);
        EXPECT_EQ(got[2], c.kick);
    }
}

class ScoreItemTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        MakeController(1);
        Floor();
        // The player stands at z -10, well away from the default item place at z 5, so contacts do
        // not disturb the hits that the tests make by calling Hit.
        SpawnPlayer({0, 0, -10});
        world->RunFrames(1);  // its start takes the character's hearts
        player->MaxHearts = player->Hearts = 3;
    }
    ScoreItem& Item(const char* kind, Vector3 at = {0, 0, 5}) {
        GameObject* go = GameObject::Instantiate(*world->assets().LoadTemplate(std::string("ScoreItem/") + kind), at, {});
        return *go->GetComponent<ScoreItem>();
    }
    CanItem& Can(Vector3 at) {
        GameObject* can = GameObject::Instantiate(*world->assets().LoadTemplate("CokeCan_3"), at, {});
        GameControl::curCanObject = can;
        return *can->GetComponent<CanItem>();
    }
};

TEST_F(ScoreItemTest, ItemsWorthPointsAddToTheLevelTotalWhenTheyStart) {
    gc->levelTotalScore = 0;
    Item("RedJewel");
    ScoreItem& nothing = Item("Cup", {3, 0, 5});
    // Must be set before the first frame, because an item adds its worth to the level total when
    // it starts.
    nothing.addScore = 0;
    world->RunFrames(1);
    EXPECT_EQ(gc->levelTotalScore, 15) << "10 + 5 for the jewel, nothing for the item worth 0";
    nothing.Hit(HitType::Player);
    Run(0.1f);
    // An item worth nothing still goes through the whole hit and ends up marked as hit; just the
    // score stays unchanged.
    EXPECT_TRUE(nothing.isHit);
    EXPECT_EQ(player->Score, 0);
}

TEST_F(ScoreItemTest, AJewelTouchedThenHitByTheCanCountsAsACanHit) {
    // The reference becomes empty when the item is destroyed, so removal can be tested without
    // touching a dead pointer.
    eng::Ref<ScoreItem> jewel = &Item("RedJewel");
    bool colliderOff = false;
    // The collider can be inspected only at the moment of scoring, as the item is gone soon
    // afterwards, so the callback stores its state.
    jewel->OnHit = [&] { colliderOff = !jewel->GetComponent<eng::Collider>()->enabled(); };
    world->RunFrames(1);
    // A touch waits 0.12 s before it scores. The can arrives after 0.05 s and takes over the
    // pending hit, so one hit is scored as a can hit: 15, not 10 for the touch and not 25 for
    // both.
    jewel->Hit(HitType::Player);
    Run(0.05f);
    jewel->Hit(HitType::CokeCan);  // within the 0.12 s of the touch
    EXPECT_EQ(jewel->lastHitType, HitType::CokeCan);
    Run(0.2f);
    EXPECT_TRUE(colliderOff) << "scored";
    EXPECT_FALSE(jewel) << "and removed";
    EXPECT_EQ(player->Score, 15);
    EXPECT_EQ(player->JewelCount, 1);
    EXPECT_TRUE(eng::Log::Contains("罐子得分"));
    EXPECT_EQ(gc->CokeCanHitCount, 1);
    EXPECT_EQ(gc->PlayerHitCount, 0);
}

TEST_F(ScoreItemTest, AKickedBombStaysArmedAndTheCanCanStillSetItOff) {
    ScoreItem& bomb = Item("Bomb");
    CanItem& can = Can({0, 0.25f, 2});
    can.moveForward = {0, 0, 1};
    world->RunFrames(1);
    bomb.Hit(HitType::KickTrigger);
    Run(0.1f);
    EXPECT_FALSE(bomb.isHit);
    EXPECT_FALSE(bomb.isHitPending);
    EXPECT_TRUE(bomb.GetComponent<eng::Collider>()->enabled());
    // A cancelled kick puts the hit type back to Player and leaves the collider on, so the bomb
    // can accept the can's hit that follows.
    EXPECT_EQ(bomb.lastHitType, HitType::Player) << "the cancelled kick is forgotten";
    EXPECT_EQ(player->Score, 0);

    eng::Ref<ScoreItem> ref = &bomb;
    // Copied now because the bomb no longer exists when the score is compared.
    const int worth = bomb.addScore;
    float hitAt = 0;
    // Keeps the time of the explosion, since the clock has moved on by the time of the check. The
    // player's last kick time must match it exactly, which makes the blast count for the jump
    // kick's waiting time.
    bomb.OnHit = [&hitAt] { hitAt = eng::Time::time(); };
    bomb.Hit(HitType::CokeCan);
    Run(0.05f);
    EXPECT_FALSE(ref) << "exploded";
    EXPECT_TRUE(eng::Log::Contains("爆炸"));
    const Vector3 v = can.body->velocity();
    EXPECT_GT(v.y, 5) << "the can is thrown on along its route";
    EXPECT_GT(v.z, 5);
    EXPECT_EQ(player->Score, worth);
    EXPECT_EQ(player->lastKickTime, hitAt) << "counts as the kick that launched the can";
}

TEST_F(ScoreItemTest, ABombSetOffByAHeldCanExplodesWithoutLaunchingIt) {
    eng::Ref<ScoreItem> bomb = &Item("Bomb");
    CanItem& can = Can({0, 0.25f, 2});
    // A kinematic body stands for a can that something is holding. The bomb still explodes and
    // scores, but the velocity has to stay at zero.
    can.body->set_isKinematic(true);
    const int worth = bomb->addScore;
    world->RunFrames(1);
    bomb->Hit(HitType::CokeCan);
    Run(0.05f);
    EXPECT_FALSE(bomb) << "exploded";
    EXPECT_EQ(can.body->velocity(), Vector3::Zero());
    EXPECT_EQ(player->Score, worth);
}

TEST_F(ScoreItemTest, AVirusHurtsOnlyAPlayerNearItWhoeverSetItOff) {
    eng::Ref<ScoreItem> far = &Item("Virus", {0, 0, 5});
    world->RunFrames(1);
    // The virus is 15 units from the player, so it goes off without costing a heart.
    far->Hit(HitType::CokeCan);
    Run(0.05f);
    EXPECT_FALSE(far) << "gone off";
    EXPECT_EQ(player->Hearts, 3) << "the can alone sets it off harmlessly";

    // Placed 1.2 units beside the player. The can sets this one off as well, so distance is what
    // decides the harm, not who made the hit.
    ScoreItem& near = Item("Virus", player->transform().position() + Vector3{1.2f, 0, 0});
    world->RunFrames(1);
    near.Hit(HitType::CokeCan);
    Run(0.05f);
    EXPECT_EQ(player->Hearts, 2);
    // Besides the heart, the mood of the current character changes in the saved game data.
    EXPECT_EQ(GameData::Get().CurrentCharacter()->Mood, static_cast<int>(Mood::Ill));
}

TEST_F(ScoreItemTest, ATrapCatchesTheCanAndHoldsIt) {
    ScoreItem& trap = Item("Trap", {0, 0, 8});
    // The can starts 6 units from the trap, so reaching the expected place shows that the trap
    // moved it there.
    CanItem& can = Can({0, 0.25f, 2});
    world->RunFrames(1);
    trap.Hit(HitType::CokeCan);
    Run(0.05f);
    EXPECT_TRUE(can.isInTrap);
    EXPECT_TRUE(can.body->isKinematic());
    EXPECT_EQ(can.transform().parent(), &trap.transform());
    // The can is held half a unit above the trap's origin, as a child of the trap.
    EXPECT_LT(Vector3::Distance(can.transform().position(), Vector3{0, 0.5f, 8}), 1e-3f);
    EXPECT_TRUE(eng::Log::Contains("固定"));
    EXPECT_TRUE(trap.gameObject().activeSelf()) << "traps stay";
    EXPECT_EQ(trap.gameObject().GetComponentInChildren<eng::Animator>()->GetCurrentAnimatorStateInfo().name(), "Start");

    // Resetting arms the trap again: the hit mark is cleared and the collider can take a new
    // contact.
    trap.ResetItem();
    EXPECT_FALSE(trap.isHit);
    EXPECT_TRUE(trap.GetComponent<eng::Collider>()->enabled());
}

}  // namespace
