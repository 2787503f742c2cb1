#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging
// along the slider's rectangle. Values are clamped to the range (and rounded when
// wholeNumbers is on); onValueChanged hears every change.
//
// Its optional parts show the value: the fill's anchors span from the start of
// the slider to the value, and the handle's anchors sit at the value, so both
// follow every change, from code or from the pointer. A slider without parts is
// drawn by the frontend's own look.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void set_minValue(float v);
    void set_maxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void set_wholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    RectTransform* fillRect() const { return fill_.get(); }
    void set_fillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void set_handleRect(RectTransform* r);
    // Where the value lies in the range, 0 to 1.
    float normalizedValue() const;
    void set_normalizedValue(float t);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEvent& e) override;

    void OnEnable() override;

    // Fields: interactable, minValue, maxValue, wholeNumbers, value,
    // direction ("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"),
    // fillRect, handleRect (object paths).
    void Load(const nlohmann::json& data, LoadContext& ctx) override;
    void RemapRefs(const RefRemap& m) override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void FollowPointer(Vector2 screenPoint);
    // Moves the fill and the handle to the value.
    void PlaceParts();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace eng
