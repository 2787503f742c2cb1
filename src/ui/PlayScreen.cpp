/*
 * Shows the score, energy and hearts during play and wires the jump and kick buttons. The setters
 * write straight to the manager's widgets; only a delayed score goes through a routine. ShowHearts
 * first lets FillRow top up the row from the pool, then decides for each icon which picture it
 * shows. Hearts are never removed from a row here, only hidden.
 */
#include "ui/PlayScreen.h"

#include <cmath>
#include <string>

#include "data/GameSettings.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "play/NamedPoolSet.h"
#include "play/PoolObjectControl.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

namespace {
void ShowOnly(eng::GameObject& icon, const char* which) {
    // The part is compared as a string_view, so the text is compared and not the pointers.
    for (const char* part : {"NormalHeart", "ExtHeart", "EmptyHeart"})
        uichild::SetActive(&icon, part, std::string_view(part) == which);
    icon.SetActive(true);
}
}  // namespace

void PlayScreen::SetScore(int score, float delay) {
    if (delay == 0) {
        ui_.Score.SetText(std::to_string(score));
        return;
    }
    ui_.StartRoutine(SetScoreDelay(score, delay), "SetScoreDelay");
}

eng::Routine PlayScreen::SetScoreDelay(int score, float delay) {
    co_await eng::Wait::Seconds(delay);
    ui_.Score.SetText(std::to_string(score));
}

void PlayScreen::SetEnergy(float current, float maximum) {
    // Rounded up, so 0.2 energy reads as 1 and 0 appears only when nothing is left. The bar below
    // uses the unrounded values.
    ui_.CurEnergy.SetText(std::to_string(static_cast<int>(std::ceil(current))));
    ui_.MaxEnergy.SetText(std::to_string(static_cast<int>(std::ceil(maximum))));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float fill = maximum == 0 ? 0 : current / maximum;
    ui_.EnergyFiledImage.Do([fill](eng::Image& img) { img.set_fillAmount(fill); });
}

void PlayScreen::FillRow(eng::Transform& row) {
    TemplatePool* pool = ui_.pools().GetPool("HeartItem");
    if (!pool) return;  // only the icons the row has already
    const int full = UIManager::heartCount + UIManager::extHeartCount;
    // Starts at the present child count, so repeated calls add only the missing icons.
    for (int i = row.childCount(); i < full; ++i) {
        eng::GameObject* icon = pool->Spawn();
        // An empty spawn leaves the row short; ShowHearts goes by the children that exist.
        if (!icon) return;
        icon->transform().SetParent(&row, false);
        icon->transform().set_localScale(eng::Vector3::One());
        icon->transform().set_localRotation(eng::Quaternion::Identity());
        // Side by side from the row's left edge.
        if (auto* rect = icon->GetComponent<eng::RectTransform>()) {
            // For icons 40 wide the step is 44. In a row 300 wide the left edge is -150, so the
            // first icon sits at -128 and the second at -84.
            const float step = rect->sizeDelta().x + 4;
            const auto* rowRect = row.gameObject().GetComponent<eng::RectTransform>();
            const float left = rowRect ? -rowRect->sizeDelta().x / 2 : 0;
            rect->set_anchoredPosition({left + step * (static_cast<float>(i) + 0.5f), 0});
        }
        // A spawned icon may carry the component already, so it is added only when absent.
        if (!icon->GetComponent<PoolObjectControl>()) icon->AddComponent<PoolObjectControl>();
    }
}

void PlayScreen::ShowHearts(eng::Transform* row, int hearts, int extraHearts, int shown,
                            bool showEmpty) {
    if (!row) return;
    FillRow(*row);
    for (int i = 0; i < row->childCount(); ++i) {
        eng::GameObject& icon = row->GetChild(i)->gameObject();
        // This limit comes before the kinds of heart. With 3 hearts, 1 extra, 5 shown and
        // showEmpty set, the row reads three normal, one extra, one empty, and the rest hidden.
        if (i >= shown) {
            icon.SetActive(false);
        } else if (i < hearts) {
            ShowOnly(icon, "NormalHeart");
        } else if (i < hearts + extraHearts) {
            ShowOnly(icon, "ExtHeart");
        } else if (showEmpty) {
            ShowOnly(icon, "EmptyHeart");
        } else {
            icon.SetActive(false);
        }
    }
}

void PlayScreen::BindJumpKickButtons() {
    // Read once here; the handlers keep the pairing that was chosen at binding.
    const bool swapped = GameSettings::Get().Inverse != 0;
    eng::Button* jumping = swapped ? ui_.KickBtn.get() : ui_.JumpBtn.get();
    eng::Button* kicking = swapped ? ui_.JumpBtn.get() : ui_.KickBtn.get();
    eng::Ref<UIManager> self(&ui_);
    // The picture that shrinks while a button is held is that button's own.
    auto imageOf = [self](eng::Button* b) -> eng::Ref<eng::Image> {
        if (!self || !b) return {};
        // Goes by the button and not by its action, so after a swap the kick button still shrinks
        // KickImage, which then shows the jump picture.
        return b == self->JumpBtn.get() ? self->JumpImage.get() : self->KickImage.get();
    };
    auto bind = [&](eng::Button* button, EventField<> UiEvents::*down, EventField<> UiEvents::*up) {
        if (!button) return;
        eng::Ref<eng::Image> image = imageOf(button);
        auto scale = [image](float s) {
            if (eng::Image* img = image.get()) img->transform().set_localScale({s, s, s});
        };
        UIManager::AddTrigger(&button->gameObject(), eng::PointerEventKind::Down,
                              [self, down, scale](eng::PointerEvent&) {
                                  if (UIManager* ui = self.get()) (ui->*down)();
                                  // Outside the manager check, so the picture changes size even
                                  // when there is no manager to take the event.
                                  scale(0.8f);
                              });
        UIManager::AddTrigger(&button->gameObject(), eng::PointerEventKind::Up,
                              [self, up, scale](eng::PointerEvent&) {
                                  if (UIManager* ui = self.get()) (ui->*up)();
                                  scale(1);
                              });
    };
    bind(jumping, &UiEvents::OnJumpBtnClickDown, &UiEvents::OnJumpBtnClickUp);
    bind(kicking, &UiEvents::OnKickBtnClickDown, &UiEvents::OnKickBtnClickUp);
    // The pictures are exchanged along with the actions; swapping only one of the two would make
    // each button show the wrong move.
    ui_.SetSprite("UI", ui_.KickImage.get(), swapped ? "JumpImage" : "KickImage");
    ui_.SetSprite("UI", ui_.JumpImage.get(), swapped ? "KickImage" : "JumpImage");
}
