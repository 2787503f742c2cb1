/*
 * Picks the sprite to draw and loads an image's settings, looking its sprite up by name in an
 * atlas from the current World's SpriteAtlases system. A failed lookup is logged as a warning and
 * leaves the image without a sprite of its own.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ReadEnum.h"
#include "engine/ui/SpriteAtlases.h"

namespace eng {

// The pointer leads into this image's own optional, so it must not be kept across a change of that
// sprite.
const Sprite* Image::activeSprite() const {
    if (overrideSprite_) return &*overrideSprite_;
    return sprite_ ? &*sprite_ : nullptr;
}

// A non-finite amount counts as empty, since std::clamp would pass NaN on.
void Image::set_fillAmount(float f) { fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }

void Image::Load(const nlohmann::json& data, LoadContext& ctx) {
    Graphic::Load(data, ctx);
    static const std::pair<const char*, Type> kTypes[] = {{"Simple", Type::Simple}, {"Filled", Type::Filled}};
    static const std::pair<const char*, FillMethod> kMethods[] = {
        {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}};
    type_ = ReadEnum(data, "imageType", kTypes, type_, ctx);  // "type" names the component
    fillMethod_ = ReadEnum(data, "fillMethod", kMethods, fillMethod_, ctx);
    set_fillAmount(jsonread::Float(data, "fillAmount", fillAmount_));
    preserveAspect_ = jsonread::Bool(data, "preserveAspect", preserveAspect_);

    std::string spriteName = jsonread::String(data, "sprite");
    // Data that names no sprite keeps the one already set and logs nothing.
    if (spriteName.empty()) return;
    std::string atlasName = jsonread::String(data, "atlas");
    auto* atlases = World::Current().GetSystem<SpriteAtlases>();
    const SpriteAtlas* atlas = atlases && !atlasName.empty() ? atlases->Get(atlasName) : nullptr;
    // A missing system, an empty atlas name, an unknown atlas and an unknown sprite all end here
    // as nullopt, replacing any earlier sprite.
    sprite_ = atlas ? atlas->GetSprite(spriteName) : std::nullopt;
    if (!sprite_)
        Log::Warning(ctx.source() + ": sprite '" + spriteName + "' of atlas '" + atlasName + "' does not exist");
}

}  // namespace eng
