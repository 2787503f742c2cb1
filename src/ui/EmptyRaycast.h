#pragma once
// An invisible interface graphic that only takes touches: it draws nothing at
// all, whatever its colour, and catches the pointer over its rectangle.
#include "engine/ui/Graphic.h"

class EmptyRaycast : public eng::Graphic {
public:
    bool buildsGeometry() const override { return false; }
};
