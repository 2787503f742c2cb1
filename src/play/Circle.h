#pragma once
// A ring to swim through; breaking it swaps the whole ring for its broken
// pieces and takes away its score item, if it has one.
#include "engine/core/Component.h"

class Circle : public eng::Component {
public:
    void Break();
};
