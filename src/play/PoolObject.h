#pragma once
// A pooled object that gives itself back once it falls below y = -20.
#include <memory>

#include "engine/core/Component.h"
#include "play/TemplatePool.h"

class PoolObject : public eng::Component, public ISpawnListener {
public:
    static constexpr float kFloor = -20.0f;
    void OnSpawned(eng::GameObject*, TemplatePool* pool) override { pool_ = pool->weak_from_this(); }
    void Update() override;

private:
    std::weak_ptr<TemplatePool> pool_;
};

// An empty marker kept for scenes that carry it.
class PEDestoryTimed : public eng::Component {};
