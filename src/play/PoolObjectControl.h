#pragma once
// Sits on every instance of a scene pool and gives it back now or after a delay
// of real time.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "play/TemplatePool.h"

class PoolObjectControl : public eng::Component, public ISpawnListener {
public:
    float despawnDelay = 0;
    std::function<void()> OnDespawn;

    void OnSpawned(eng::GameObject* instance, TemplatePool* pool) override;
    void DespawnNow();
    // Seconds <= 0 leave the object out.
    void DespawnAfter(float seconds);
    void DespawnAfter(float seconds, std::function<void()> callback);
    TemplatePool* pool() const { return pool_.lock().get(); }

private:
    eng::Routine DespawnDelay();
    std::weak_ptr<TemplatePool> pool_;
};
