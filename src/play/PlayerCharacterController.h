#pragma once
// The player's movement: the engine's character movement, with the player as
// its only input and a jump that starts only from the ground.
#include "engine/physics/CharacterMovement.h"

class Player;

class PlayerCharacterController : public eng::CharacterMovement {
public:
    eng::Ref<Player> player;

    void Awake() override;
    void RemapRefs(const eng::RefRemap& m) override { player.Remap(m); }
    void SetMoveDirection(eng::Vector3 direction) { set_moveDirection(direction); }

protected:
    // Requested, allowed, grounded and the button not held past the tolerance time.
    void Jump() override;
    // Every input comes from the player.
    void HandleInput() override {}
};
