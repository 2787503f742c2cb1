#pragma once
// Something the frontend draws for an interface object (an image, a picture, a
// text), with its colour. A graphic with raycastTarget takes the pointer where it
// lies, whatever its colour: an invisible one catches touches meant for what is
// below it.
#include "engine/math/Vector.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Graphic : public UiBehaviour {
public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool on) { raycastTarget_ = on; }
    // False for graphics that only take touches and draw nothing at all.
    virtual bool buildsGeometry() const { return true; }

    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace eng
