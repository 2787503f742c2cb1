/*
 * Gives a pooled object back at once or after a real-time delay, then runs an optional callback.
 * The pool is held weakly, so if it is already gone the despawn is skipped but the callback still
 * runs.
 */
#include "play/PoolObjectControl.h"

#include "engine/core/GameObject.h"

void PoolObjectControl::OnSpawned(eng::GameObject*, TemplatePool* pool) { pool_ = pool->weak_from_this(); }

void PoolObjectControl::DespawnNow() {
    StopRoutine("DespawnDelay");
    if (auto pool = pool_.lock()) pool->Despawn(&gameObject());
    // Moved out and cleared before the call, so a callback that sets a new OnDespawn does not have
    // it wiped.
    auto callback = std::move(OnDespawn);
    OnDespawn = nullptr;
    if (callback) callback();
}

void PoolObjectControl::DespawnAfter(float seconds) {
    if (seconds <= 0) return;
    despawnDelay = seconds;
    StartRoutine(DespawnDelay(), "DespawnDelay");
}

void PoolObjectControl::DespawnAfter(float seconds, std::function<void()> callback) {
    OnDespawn = std::move(callback);
    DespawnAfter(seconds);
}

eng::Routine PoolObjectControl::DespawnDelay() {
    co_await eng::Wait::Realtime(despawnDelay);
    DespawnNow();
}
