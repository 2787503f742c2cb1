/*
 * Hooks listeners onto the controls the manager has already looked up, so its references must be
 * filled in first. Most controls pass their click, value or text on to an event field, while the
 * manager's own buttons change panels directly. Callbacks that capture an eng::Ref test it when
 * they fire, so they do nothing once it is empty. Button, slider and input listeners are added,
 * not replaced: a second run would make one click act twice.
 */
#include "ui/UiBinder.h"

#include <string>

#include "engine/ui/EventTrigger.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"
#include "ui/WhileAlive.h"


void UiBinder::BindSliders(UIManager& ui) {
    eng::Ref<UIManager> self(&ui);
    ui.EffectVolumeSlider.Do([self](eng::Slider& s) {
        s.onValueChanged.AddListener([self](float v) {
            if (UIManager* m = self.get()) m->OnEffectSliderChanged(v);
        });
    });
    ui.BGMVolumeSlider.Do([self](eng::Slider& s) {
        s.onValueChanged.AddListener([self](float v) {
            if (UIManager* m = self.get()) m->OnBGMSliderChanged(v);
        });
    });
}

void UiBinder::BindEventButtons(UIManager& ui) {
// The event name is pasted from the button name: PackageBtn becomes ui.PackageBtn bound to
// UiEvents::OnPackageBtnClick. A button without a matching event fails to compile.
#define UI_BIND_OWN_EVENT(button) \
    UIManager::BindButton(ui.button, ui.Raiser(&UiEvents::On##button##Click));
#define UI_BIND_SHARED_EVENT(button, event) \
    UIManager::BindButton(ui.button, ui.Raiser(&UiEvents::event));
    UI_EVENT_BUTTONS(UI_BIND_OWN_EVENT)
    UI_SHARED_EVENT_BUTTONS(UI_BIND_SHARED_EVENT)
#undef UI_BIND_OWN_EVENT
#undef UI_BIND_SHARED_EVENT
    UIManager::BindButton(uichild::Part<eng::Button>(ui.GamingSettingPanel, "CloseBtn"),
                          ui.Raiser(&UiEvents::OnContinueBtnClick));
    // The hub's redeem-code and wish buttons are on the kept canvas: bound here,
    // once, and not again by each hub load.
    eng::GameObject* gameKey = UIManager::FindObject("GameKeyBtn");
    // The lookup can come back empty; the null then reaches BindButton, which skips it.
    UIManager::BindButton(gameKey ? gameKey->GetComponent<eng::Button>() : nullptr,
                          ui.Raiser(&UiEvents::OnGameKeyBtnClick));
    UIManager::BindButton(ui.WantBtn, ui.Raiser(&UiEvents::OnWantBtnClick));
    // Raises the same event as BackMainBtn in the shared list, so one handler serves both ways
    // back.
    UIManager::BindButton(uichild::Part<eng::Button>(ui.GameResultPanel, "ResultBackBtn"),
                          ui.Raiser(&UiEvents::OnBackBtnClick));
}

void UiBinder::BindOwnButtons(UIManager& ui) {
    UIManager::BindButton(ui.GameKeyPanelCloseBtn, WhileAlive(ui, [](UIManager& m) {
                              m.HidePanel(m.GameKeyPanel, true, {}, eng::Ease::InBack, 0.4f);
                              // The backdrop goes at once, while the panel is still shrinking for
                              // 0.4 s.
                              m.BlackBGPanel.SetActive(false);
                          }));
    UIManager::BindButton(ui.CokeCollectionCloseBtn, WhileAlive(ui, [](UIManager& m) {
                              m.CokeCollectionPanel.SetActive(false);
                          }));
    UIManager::BindButton(uichild::Part<eng::Button>(ui.OilPriceChart, "CloseBtn"),
                          WhileAlive(ui, [](UIManager& m) {
                              m.HidePanel(m.OilPriceChart, true, {}, eng::Ease::InBack, 0.4f);
                          }));
    UIManager::BindButton(ui.OilSimpleRuleBtn, WhileAlive(ui, [](UIManager& m) {
                              // Picking either rule hides both choice buttons, so the other page
                              // cannot be opened through them until they are shown again.
                              uichild::SetActive(m.OilRulePanel, "Rules/Simple", true);
                              m.OilSimpleRuleBtn.SetActive(false);
                              m.OilComplexRuleBtn.SetActive(false);
                          }));
    UIManager::BindButton(ui.OilComplexRuleBtn, WhileAlive(ui, [](UIManager& m) {
                              uichild::SetActive(m.OilRulePanel, "Rules/Complex", true);
                              m.OilSimpleRuleBtn.SetActive(false);
                              m.OilComplexRuleBtn.SetActive(false);
                          }));
}

void UiBinder::BindMapImage(UIManager& ui) {
    eng::Ref<UIManager> self(&ui);
    UIManager::AddTrigger(ui.MapImage.gameObject(), eng::PointerEventKind::Click,
                          [self](eng::PointerEvent&) {
                              // A pointer trigger brings no sound of its own as BindButton does,
                              // so it is played here, before the event instead of after it.
                              UIManager::PlayClick();
                              if (UIManager* m = self.get()) m->OnMapImageClick();
                          });
}

void UiBinder::BindResolutionEntries(UIManager& ui) {
    eng::RectTransform* root = ui.ResolutionSelectRoot.get();
    if (!root) return;
    eng::Ref<UIManager> self(&ui);
    const int n = root->transform().childCount();
    // The child's position is the argument: the third entry raises OnResolutionClick(2), so
    // reordering the children changes what handlers receive.
    for (int i = 0; i < n; ++i)
        UIManager::AddTrigger(&root->transform().GetChild(i)->gameObject(),
                              eng::PointerEventKind::Click, [self, i](eng::PointerEvent&) {
                                  if (UIManager* m = self.get()) m->OnResolutionClick(i);
                              });
}

void UiBinder::BindInputFields(UIManager& ui) {
    eng::Ref<UIManager> self(&ui);
#define UI_BIND_INPUT(field, event)                               \
    ui.field.Do([self](eng::InputField& f) {                      \
        f.onEndEdit.AddListener([self](const std::string& text) { \
            if (UIManager* m = self.get()) m->event(text);        \
        });                                                       \
    });
    UI_INPUT_FIELDS(UI_BIND_INPUT)
#undef UI_BIND_INPUT
}

void UiBinder::BindSelfItemButtons(UIManager& ui) {
    // Cleared before the root check, so a missing root leaves an empty list and no stale pictures.
    ui.selfItemCdImage.clear();
    eng::Transform* root = ui.SelfItemBtnRoot.get();
    if (!root) return;
    eng::Ref<UIManager> self(&ui);
    for (int i = 0; i < root->childCount(); ++i) {
        eng::GameObject& slot = root->GetChild(i)->gameObject();
        // Every child adds one entry, even a slot without a button, which keeps entry i in step
        // with slot i.
        ui.selfItemCdImage.emplace_back(uichild::Part<eng::Image>(&slot, "ItemImage/CdImage"));
        slot.set_name(std::to_string(i));
        // Bound directly to onClick, not through BindButton, so this listener plays no click
        // sound.
        if (auto* button = slot.GetComponent<eng::Button>())
            button->onClick.AddListener([self, i] {
                if (UIManager* m = self.get()) m->OnSelfItemBtnClick(i);
            });
    }
}
