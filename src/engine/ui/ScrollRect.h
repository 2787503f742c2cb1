#pragma once
// A view onto content larger than itself. The content (a child of the viewport;
// the viewport is the scroll view's own object unless set) moves when dragged on
// the enabled axes and stays within the viewport's bounds. The normalized
// position says where the view is: x 0 shows the content's left edge, 1 its
// right edge; y 0 its bottom, 1 its top.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class ScrollRect : public UiBehaviour, public PointerHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const;
    void set_viewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float y) { set_normalizedPosition({normalizedPosition().x, y}); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float x) { set_normalizedPosition({x, normalizedPosition().y}); }

    bool HandlesPointer(PointerEventKind kind) const override { return kind == PointerEventKind::Drag; }
    void OnPointer(PointerEvent& e) override;

    // Fields: content, viewport (object paths), horizontal, vertical.
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void RemapRefs(const RefRemap& m) override;

private:
    // The content's rectangle and the view's, both in the viewport's units.
    bool Bounds(Rect& contentRect, Rect& view) const;
    void MoveContent(Vector2 delta);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

}  // namespace eng
