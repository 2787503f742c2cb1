#pragma once
// A touch filter: its element takes touches only while its object is active
// in the hierarchy.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RaycastFilter.h"

class IgnoreUiRaycastWhenInactive : public eng::Component, public eng::RaycastFilter {
public:
    bool IsRaycastLocationValid(eng::Vector2) const override {
        return gameObject().activeInHierarchy();
    }
};
