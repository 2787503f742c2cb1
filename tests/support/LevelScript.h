#pragma once
// Plays the current level as a player would, through the play buttons: holds
// the kick button once the player is in control and presses jump where the
// ground ahead ends. Without jumping it walks off the first edge. In the whale
// half of a level it steers the whale to the goal's height (kick holds it up,
// jump holds it down); without steering the whale keeps its start height.
// After a win it goes through the level's merchant, if there is one
// (MerchantScript). Call Step() once per frame. With a game controller the
// presses go through its button handlers; without one, straight to the player
// or the whale.
#include "core/GameControl.h"
#include "core/PauseControl.h"
#include "core/WinTrigger.h"
#include "engine/physics/Physics.h"
#include "play/PlayComponents.h"
#include "play/Player.h"
#include "scenes/whale/PlayerWhale.h"
#include "MerchantScript.h"

namespace testsupport {

class LevelScript {
public:
    explicit LevelScript(bool jumps = true, bool steers = true) : jumps_(jumps), steers_(steers) {}

    void Step() {
        merchant.Step();
        if (PlayerWhale* whale = PlayerWhale::Instance()) {
            if (steers_) Steer(*whale);
            return;
        }
        Player* p = GameControl::curPlayer.get();
        if (!p || !p->gameObject().activeInHierarchy()) return;
        if (p->HasControl && !p->IsRoutineRunning("KickRepeat")) KickDown(*p);
        if (!p->isGrounded()) {
            if (jumpHeld_) JumpUp(*p);
            return;
        }
        if (jumps_ && !jumpHeld_ && p->HasControl && EdgeAhead(*p)) {
            JumpDown(*p);
            ++jumps;
        }
    }

    int jumps = 0;
    MerchantScript merchant;

private:
    // No ground half a unit below the point a unit ahead of the feet.
    static bool EdgeAhead(const Player& p) {
        const eng::Transform& t = p.transform();
        eng::Vector3 ahead = p.moveDirection.SqrMagnitude() > 0 ? p.moveDirection : t.forward();
        const eng::Vector3 from = t.position() + ahead * 1.0f + eng::Vector3::Up() * 0.5f;
        const int ground = eng::Layers::Mask(0) | eng::Layers::Mask(PlayLayers::kGround) |
                           eng::Layers::Mask(PlayLayers::kPlatform);
        return !eng::Physics::Raycast(from, eng::Vector3::Down(), 1.0f, ground, eng::QueryTriggers::Ignore);
    }
    void KickDown(Player& p) {
        if (GameControl* gc = GameControl::Instance()) gc->pause().OnKickDown();
        else p.StartKick();
    }
    void JumpDown(Player& p) {
        jumpHeld_ = true;
        if (GameControl* gc = GameControl::Instance()) gc->pause().OnJumpDown();
        else p.PressJump();
    }
    void JumpUp(Player& p) {
        jumpHeld_ = false;
        if (GameControl* gc = GameControl::Instance()) gc->pause().OnJumpUp();
        else p.ReleaseJump();
    }

    // Holds up or down while the height the whale is heading for (its height
    // plus what its up-and-down blend still carries it) is off the goal's.
    void Steer(PlayerWhale& whale) {
        const WinTrigger* goal = WinTrigger::Instance();
        if (!goal) return;
        const float ahead = whale.transform().position().y + whale.upBlend * whale.moveSpeed;
        const float target = goal->transform().position().y;
        Hold(upHeld_, ahead < target - 1, &PauseControl::OnKickDown, &PauseControl::OnKickUp, whale.isUp);
        Hold(downHeld_, ahead > target + 1, &PauseControl::OnJumpDown, &PauseControl::OnJumpUp, whale.isDown);
    }
    void Hold(bool& held, bool want, void (PauseControl::*press)(), void (PauseControl::*release)(), bool& field) {
        if (held == want) return;
        held = want;
        if (GameControl* gc = GameControl::Instance()) (gc->pause().*(want ? press : release))();
        else field = want;
    }

    bool jumps_;
    bool steers_;
    bool jumpHeld_ = false;
    bool upHeld_ = false;
    bool downHeld_ = false;
};

}  // namespace testsupport
