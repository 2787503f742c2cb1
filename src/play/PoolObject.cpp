/*
 * Despawns its object below kFloor; one exactly at that height stays.
 */
#include "play/PoolObject.h"

#include "engine/core/GameObject.h"

void PoolObject::Update() {
    if (transform().position().y >= kFloor) return;
    if (auto pool = pool_.lock()) pool->Despawn(&gameObject());
}
