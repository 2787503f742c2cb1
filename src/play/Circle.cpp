/*
 * Looks up each part by its path below the ring and skips those that do not exist, so rings with
 * fewer parts can use the same Break.
 */
#include "play/Circle.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace {
void SetChildActive(eng::Transform& root, const char* path, bool on) {
    if (eng::Transform* t = root.Find(path)) t->gameObject().SetActive(on);
}
}  // namespace

void Circle::Break() {
    eng::Transform& root = transform();
    SetChildActive(root, "Fast", false);
    SetChildActive(root, "Slow", false);
    SetChildActive(root, "Circle/Circle", false);
    // Shown before the animator on their parent is told to play.
    SetChildActive(root, "Circle/CircleBreak", true);
    if (eng::Transform* ring = root.Find("Circle"))
        if (eng::Animator* anim = ring->gameObject().GetComponent<eng::Animator>()) anim->Play("Break", 0);
    SetChildActive(root, "ScoreItem", false);
}
