#pragma once
// The look of a can, by the key of the carried cola's kind ("Texture/CoolCan"
// and the like): a data asset giving the colour of the can's body.
#include <string>

#include "engine/core/GameObject.h"

namespace CanLook {
// Paints the first mesh under the object in the look's colour; an empty or
// missing key leaves it as authored.
void Apply(eng::GameObject& can, const std::string& key);
}  // namespace CanLook
