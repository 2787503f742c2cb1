#pragma once
// A drop shadow for a graphic: the frontend builds the graphic's vertices, then
// each effect on the object rewrites the list before it is drawn. The shadow step
// turns a range of vertices into a coloured copy moved by an offset and appends
// the plain vertices after all, so the plain ones draw on top.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

struct UiVertex {
    Vector2 position;
    Color color;
    Vector2 uv0;
    Vector2 uv1;
};

class Shadow : public UiBehaviour {
public:
    Color effectColor() const { return effectColor_; }
    void set_effectColor(Color c) { effectColor_ = c; }
    Vector2 effectDistance() const { return effectDistance_; }
    void set_effectDistance(Vector2 d) { effectDistance_ = d; }
    // The shadow's alpha is multiplied by each vertex's own.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void set_useGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

    virtual void ModifyMesh(std::vector<UiVertex>& verts) const;

    // For vertices [start, end): append a plain copy of each, and make the
    // original the shadow, coloured and moved by (x, y).
    void ApplyShadow(std::vector<UiVertex>& verts, Color color, size_t start, size_t end, float x, float y) const;
    // One shadow step per offset, in order, each shadowing what the step before
    // left plain: n vertices become (offsets + 1) x n, the plain graphic last.
    void ApplyShadowSteps(std::vector<UiVertex>& verts, std::span<const Vector2> offsets) const;

    // Fields: effectColor, effectDistance [x, y], useGraphicAlpha.
    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace eng
