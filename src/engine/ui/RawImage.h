#pragma once
// A whole texture (not an atlas sprite) drawn in an object's rectangle, such as
// a picture rendered at run time. uvRect picks the part of the texture shown.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace eng {

class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void set_texture(std::string name) { texture_ = std::move(name); }
    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect r) { uvRect_ = r; }

    // Fields: color, raycastTarget, texture, uvRect [x, y, w, h].
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
