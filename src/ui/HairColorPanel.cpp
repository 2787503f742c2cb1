/*
 * Turns clicks on the colour controls into calls of PlayerColorControl::SetColor, which holds the
 * current colour for the whole panel. The picker and the custom swatch are refreshed by reading
 * that colour back, so they follow the model rather than a copy kept here. Bind does the wiring
 * and needs the manager's panel references to be in place. The handlers do the rest later, and
 * storing the colour is left to the confirmation behind the close button.
 */
#include "ui/HairColorPanel.h"

#include <algorithm>

#include "data/SaveLoadManager.h"
#include "engine/ui/EventTrigger.h"
#include "play/PlayerColorControl.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"
#include "ui/WhileAlive.h"

namespace {
void InitPicker(UIManager& ui) {
    ui.colorPicker.Do([](eng::ColorPicker& p) { p.Init(PlayerColorControl::color()); });
}
}  // namespace

void HairColorPanel::SelectPresetColor(UIManager& ui, int i) {
    // An index outside the presets returns before anything changes, without the click sound.
    if (i < 0 || i >= static_cast<int>(PlayerColorControl::defaultColor.size())) return;
    PlayerColorControl::SetColor(PlayerColorControl::defaultColor[i]);
    InitPicker(ui);
    UIManager::PlayClick();
}

void HairColorPanel::Bind(UIManager& ui) {
    eng::Ref<UIManager> self(&ui);
    if (eng::Transform* list = UIManager::FindComponent<eng::Transform>("ColorList")) {
        // The smaller count wins: with five children and three presets, only the first three
        // children are coloured and wired.
        const int n = std::min(list->childCount(), static_cast<int>(PlayerColorControl::defaultColor.size()));
        for (int i = 0; i < n; ++i) {
            eng::GameObject& swatch = list->GetChild(i)->gameObject();
            if (auto* image = swatch.GetComponent<eng::Image>()) image->set_color(PlayerColorControl::defaultColor[i]);
            UIManager::AddTrigger(&swatch, eng::PointerEventKind::Click, [self, i](eng::PointerEvent&) {
                if (UIManager* m = self.get()) SelectPresetColor(*m, i);
            });
        }
    }
    UIManager::AddTrigger(ui.CustomColorImage.gameObject(), eng::PointerEventKind::Click, [self](eng::PointerEvent&) {
        UIManager* m = self.get();
        eng::Image* image = m ? m->CustomColorImage.get() : nullptr;
        if (!image) return;
        // The colour is read from the swatch at the moment of the click, not when the handler is
        // bound.
        PlayerColorControl::SetColor(image->color());
        UIManager::PlayClick();
    });
    UIManager::BindButton(ui.ColorBtn, WhileAlive(ui, [](UIManager& m) {
                              m.ColorPanel.SetActive(true);
                              uichild::SetActive(m.PackagePanel, "Default", false);
                              const eng::Color colour = PlayerColorControl::color();
                              m.CustomColorImage.Do([colour](eng::Image& img) { img.set_color(colour); });
                              InitPicker(m);
                          }));
    UIManager::BindButton(ui.ColorCloseBtn, WhileAlive(ui, [](UIManager& m) {
                              m.ShowTips("确认修改为当前颜色吗？", -1, WhileAlive(m, [](UIManager& panel) {
                                             if (SaveLoadManager* save = SaveLoadManager::Instance())
                                                 save->SavePlayerColor();
                                             // Runs even when there is no SaveLoadManager; only
                                             // the save is skipped then.
                                             panel.OnPackageBtnClick();
                                         }));
                          }));
}
