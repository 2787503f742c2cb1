/*
 * Runs one showing of a message box from Open to Reset. A click starts the shrinking tween and
 * runs the chosen action; the end of that tween calls Finish, which sends the box back to the
 * pool, and the despawn handler then calls Reset. A timed despawn reaches Reset by the same
 * handler without a click.
 */
#include "ui/TipsBox.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "play/PoolObjectControl.h"
#include "ui/BlockHold.h"
#include "ui/ButtonActiveDelay.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

TipsBox::~TipsBox() = default;

void TipsBox::Open(UIManager& ui, Request request) {
    // The callbacks below capture this number by value, while serial_ moves on with the next Open;
    // the difference is how an old callback is told apart.
    const uint64_t serial = ++serial_;
    showing_ = true;
    clicked_ = false;
    eng::GameObject& box = gameObject();
    text_ = uichild::Part<eng::Text>(&box, "Scroll View/Viewport/Content");
    closeBtn_ = uichild::Part<eng::Button>(&box, "CloseBtn");
    confirmBtn_ = uichild::Part<eng::Button>(&box, "ConfirmBtn");
    control_ = GetComponent<PoolObjectControl>();
    confirm_ = std::move(request.confirm);
    close_ = std::move(request.close);

    if (eng::Text* t = text_.get()) t->set_text(std::move(request.text));
    // Must come after set_text, since it measures the text now in the box.
    FitTextArea();
    for (eng::Button* b : {closeBtn_.get(), confirmBtn_.get()})
        if (b) b->set_interactable(true);
    closeDelay_ = AddDelay(closeBtn_.get(), request.closeDelay);
    confirmDelay_ = AddDelay(confirmBtn_.get(), request.confirmDelay);
    if (PoolObjectControl* c = control_.get()) c->DespawnAfter(request.seconds);

    hold_ = BlockHold::Raise(ui);
    eng::Ref<TipsBox> self(this);
    if (PoolObjectControl* c = control_.get())
        c->OnDespawn = [self, serial] {
            if (TipsBox* b = self.get()) b->Reset(serial);
        };
    opening_ =
        request.animated
            ? eng::Tweens::Scale(box.transform(), 1, 0.3f).SetEase(eng::Ease::OutBack).SetUnscaled()
            : eng::Tween{};
    if (eng::Button* b = closeBtn_.get())
        b->onClick.AddListener([self, serial] {
            if (TipsBox* box = self.get()) box->Click(serial, false);
        });
    if (eng::Button* b = confirmBtn_.get())
        b->onClick.AddListener([self, serial] {
            if (TipsBox* box = self.get()) box->Click(serial, true);
        });
}

void TipsBox::FitTextArea() {
    eng::Text* t = text_.get();
    auto* area = t ? t->GetComponent<eng::RectTransform>() : nullptr;
    if (!area) return;
    // Read once, because set_sizeDelta below overwrites it. Read again on a reused box, the height
    // left by an earlier long message would become the minimum.
    if (viewHeight_ < 0) viewHeight_ = area->sizeDelta().y;  // the authored height, the least
    // An estimate of the laid-out lines: Chinese characters are about a font size
    // wide, Latin ones about half that; a line is about 1.3 font sizes high.
    const float size = static_cast<float>(t->fontSize());
    // At least one character wide, so the division in endLine never has a zero width.
    const float width = std::max(area->sizeDelta().x, size);
    int lines = 0;
    float run = 0;
    auto endLine = [&] {
        // An empty line still counts as one. With size 20 and width 200, 25 wide characters make a
        // run of 500, which gives 1 + 2 = 3 lines and a needed height of 3 * 20 * 1.3 + 20 = 98.
        lines += 1 + static_cast<int>(run / width);
        run = 0;
    };
    const std::string plain = t->plainText();
    for (size_t i = 0; i < plain.size(); ++i) {
        // Reads the text as UTF-8 bytes. The bytes 0x80 to 0xBF continue a character and match no
        // branch, so a character of several bytes is counted once.
        const unsigned char c = static_cast<unsigned char>(plain[i]);
        if (c == '\n') {
            endLine();
        } else if (c < 0x80) {
            run += size * 0.55f;
        } else if (c >= 0xC0) {
            run += size;  // the first byte of a wide character
        }
    }
    // The last line has no newline to close it; without this call its lines would be missing.
    endLine();
    const float needed = static_cast<float>(lines) * size * 1.3f + size;
    area->set_sizeDelta({area->sizeDelta().x, std::max(viewHeight_, needed)});
}

// Returns null when there is no button or no delay to apply. The component is made afresh for each
// showing, and Reset removes it again.
ButtonActiveDelay* TipsBox::AddDelay(eng::Button* button, float seconds) {
    if (!button || seconds <= 0) return nullptr;
    auto* delay = button->gameObject().AddComponent<ButtonActiveDelay>();
    delay->delayTime = seconds;
    delay->BeginDelay();
    return delay;
}

void TipsBox::Click(uint64_t serial, bool confirm) {
    if (!showing_ || serial != serial_ || clicked_) return;
    clicked_ = true;
    UIManager::PlayClick();
    // A click within the 0.3 s opening finishes that tween first, so two tweens do not drive the
    // scale at once.
    if (opening_.IsActive() && !opening_.IsComplete()) opening_.Complete();
    eng::Ref<TipsBox> self(this);
    closing_ = eng::Tweens::Scale(transform(), 0, 0.3f).SetEase(eng::Ease::InBack).SetUnscaled();
    // However the closing tween ends, the box goes back to the pool.
    closing_.OnKill([self, serial] {
        TipsBox* box = self.get();
        if (box && box->showing_ && box->serial_ == serial) box->Finish();
    });
    // Calls a copy, because the action may lead to Reset, which clears confirm_ and close_ while
    // the function is still running.
    Action action = confirm ? confirm_ : close_;
    if (action) action();
}

// With a pool control, Reset arrives through the OnDespawn handler set in Open; without one,
// nobody else would call it, so it is called here.
void TipsBox::Finish() {
    if (PoolObjectControl* c = control_.get()) {
        c->DespawnNow();
    } else {
        gameObject().SetActive(false);
        Reset(serial_);
    }
}

void TipsBox::Reset(uint64_t serial) {
    if (!showing_ || serial != serial_) return;
    // Cleared before the kills: killing closing_ runs its OnKill callback, which would otherwise
    // see a live showing and call Finish again.
    showing_ = false;
    opening_.Kill();
    closing_.Kill();
    for (eng::Button* b : {closeBtn_.get(), confirmBtn_.get()})
        if (b) b->onClick.RemoveAllListeners();
    if (hold_) hold_->Release();
    hold_.reset();
    if (eng::Text* t = text_.get()) {
        t->set_text("");
        if (auto* rect = t->GetComponent<eng::RectTransform>())
            rect->set_anchoredPosition({rect->anchoredPosition().x, 0});
    }
    for (ButtonActiveDelay* d : {closeDelay_.get(), confirmDelay_.get()}) {
        if (!d) continue;
        d->set_enabled(false);
        eng::GameObject::Destroy(d);
    }
    closeDelay_.Reset();
    confirmDelay_.Reset();
    confirm_ = nullptr;
    close_ = nullptr;
}

// Does not go through Reset. With showing_ false, a late tween end or despawn callback finds
// nothing to do.
void TipsBox::OnDestroy() {
    // A box destroyed while shown (its scene went away) still gives its block back.
    showing_ = false;
    if (hold_) hold_->Release();
    hold_.reset();
}
