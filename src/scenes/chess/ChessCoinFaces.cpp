/*
 * Looks up the piece's two face objects once, then in each late update shows one and hides the
 * other, narrowed to match the turn.
 */
#include "scenes/chess/ChessCoinFaces.h"

#include <cmath>

#include "engine/core/Log.h"

namespace {

// A missing child is logged here and gives null, which Show skips.
eng::GameObject* Face(eng::Transform& piece, const char* name) {
    eng::Transform* t = piece.Find(name);
    if (!t) eng::Log::Error(std::string(name) + " is null");
    return t ? &t->gameObject() : nullptr;
}

void Show(eng::GameObject* face, bool on, float width) {
    if (!face) return;
    face->SetActive(on);
    eng::Vector3 s = face->transform().localScale();
    if (on && s.x != width) face->transform().set_localScale({width, s.y, s.z});
}

}  // namespace

// A turn of 60 degrees about Y gives cosine 0.5, the machine's face at half width; 120 degrees
// gives -0.5, the player's face at half width.
bool ChessCoinFaces::PlayerFaceShows(const eng::Quaternion& localRotation, float* width) {
    // Where the piece's front points, seen from above: its cosine is the forward part.
    const eng::Vector3 front = localRotation * eng::Vector3{0, 0, 1};
    const float flat = std::sqrt(front.x * front.x + front.z * front.z);
    // With the front straight up or down there is no direction to measure; 1 avoids a division by
    // zero.
    const float cosine = flat > 0 ? front.z / flat : 1;
    if (width) *width = std::fabs(cosine);
    return cosine < 0;
}

void ChessCoinFaces::Awake() {
    playerFace_ = Face(transform(), "PlayerFace");
    machineFace_ = Face(transform(), "MachineFace");
}

void ChessCoinFaces::LateUpdate() {
    float width = 1;
    const bool player = PlayerFaceShows(transform().localRotation(), &width);
    Show(playerFace_.get(), player, width);
    Show(machineFace_.get(), !player, width);
}
