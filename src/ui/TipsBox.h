#pragma once
// The state of one message box while it is shown, kept on the pooled box
// itself: its text and buttons, the delays added to the buttons, its tweens,
// its two actions and its hold on the input blocker.
//
// Each showing has its own number. Clicks, tween ends and the return to the
// pool check it, so nothing left over from one showing acts on the next, and
// only the first click of a showing counts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BlockHold;
class ButtonActiveDelay;
class PoolObjectControl;
class UIManager;

class TipsBox : public eng::Component {
public:
    using Action = std::function<void()>;
    struct Request {
        std::string text;
        float seconds = -1;
        Action confirm, close;
        float closeDelay = 0, confirmDelay = 0;
        bool animated = true;
    };

    TipsBox() = default;
    TipsBox(const TipsBox& other) : Component(other) {}  // a copy is a box not shown
    ~TipsBox() override;

    // Shows the box (already spawned and placed) for the request.
    void Open(UIManager& ui, Request request);
    bool isShowing() const { return showing_; }

    void OnDestroy() override;

private:
    void Click(uint64_t serial, bool confirm);
    // Back in the pool: listeners off, blocker lowered, text cleared and scrolled
    // to the top, delays removed.
    void Reset(uint64_t serial);
    void Finish();
    // Grows the text's area past the view for a long message, so the view scrolls
    // through it instead of cutting its first and last lines.
    void FitTextArea();
    ButtonActiveDelay* AddDelay(eng::Button* button, float seconds);

    eng::Ref<eng::Text> text_;
    float viewHeight_ = -1;  // the text area's authored height, once read
    eng::Ref<eng::Button> closeBtn_, confirmBtn_;
    eng::Ref<ButtonActiveDelay> closeDelay_, confirmDelay_;
    eng::Ref<PoolObjectControl> control_;
    eng::Tween opening_, closing_;
    Action confirm_, close_;
    std::shared_ptr<BlockHold> hold_;
    uint64_t serial_ = 0;
    bool showing_ = false;
    bool clicked_ = false;
};
