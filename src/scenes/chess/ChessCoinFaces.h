#pragma once
// Shows a chess piece's two faces from its turn, since the interface draws no
// rotation: the player's face (child "PlayerFace") while the piece's local Y
// rotation is past 90 degrees either way, the machine's face (child
// "MachineFace") otherwise, each narrowed by the absolute cosine of that angle,
// so that the half-second turn reads as a flip. The punch of a new piece
// scales the piece itself and is left alone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ChessCoinFaces : public eng::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    // The player's face shows for this local rotation; width is the faces' narrowing (0 to 1).
    static bool PlayerFaceShows(const eng::Quaternion& localRotation, float* width = nullptr);

private:
    eng::Ref<eng::GameObject> playerFace_, machineFace_;
};
