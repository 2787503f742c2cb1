#pragma once
// An empty bridge scene: on wake it goes straight on to the next level.
#include "engine/core/Component.h"

class EmptySceneSkip : public eng::Component {
public:
    void Awake() override;
};
