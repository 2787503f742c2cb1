#pragma once
// A sprite drawn in an object's rectangle, tinted by its colour. An override
// sprite, when set, is shown instead of the sprite. A filled image shows only a
// part of its sprite: fillAmount (0 to 1) of it, growing rightwards, upwards or
// clockwise round the centre.
#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::optional<Sprite> s) { sprite_ = std::move(s); }
    const std::optional<Sprite>& overrideSprite() const { return overrideSprite_; }
    void set_overrideSprite(std::optional<Sprite> s) { overrideSprite_ = std::move(s); }
    // What is drawn: the override sprite, else the sprite; nullptr for neither.
    const Sprite* activeSprite() const;

    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float f);
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool on) { preserveAspect_ = on; }

    // Fields: color, raycastTarget, atlas + sprite (names), imageType ("Simple", "Filled"),
    // fillMethod ("Horizontal", "Vertical", "Radial"), fillAmount, preserveAspect.
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    std::optional<Sprite> sprite_;
    std::optional<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace eng
