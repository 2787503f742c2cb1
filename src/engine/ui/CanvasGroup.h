#pragma once
// Settings shared by an interface object and everything below it: an alpha that
// multiplies down the hierarchy, and two switches that hold for the whole subtree
// when any group above turns them off: whether its widgets can be used and
// whether it takes the pointer at all.
#include "engine/ui/UiBehaviour.h"

namespace eng {

class GameObject;

class CanvasGroup : public UiBehaviour {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool on) {
        blocksRaycasts_ = on;
        MarkLayoutChanged();
    }

    // False when an enabled group on the object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject& go);

    void Load(const nlohmann::json& data, LoadContext& ctx) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng
