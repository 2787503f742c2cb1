/*
 * Runs a guide panel as a small pager. Load fills the references to pages and buttons, then Start
 * plays the opening, binds the buttons and shows the first page. From there the next and previous
 * buttons move pageIndex and pass it to ShowPage, which sets pages and buttons together.
 */
#include "core/LevelGuideControl.h"

#include <algorithm>

#include "engine/assets/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/UIManager.h"

// Levels 3 and 8 to 10 are left out, so HasGuide answers false for them. A number added here needs
// an asset under the key that LevelGuides builds from it.
const std::vector<int> LevelGuideControl::Indexes{0, 1, 2, 4, 5, 6, 7, 11, 12, 13};

bool LevelGuideControl::HasGuide(int level) {
    return std::find(Indexes.begin(), Indexes.end(), level) != Indexes.end();
}

void LevelGuideControl::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    if (auto it = data.find("pages"); it != data.end()) {
        if (!it->is_array()) {
            ctx.Error("'pages' must be a list of object paths");
        } else {
            // The list gets its full size first, so each callback can write its own slot and the
            // authored order holds in whatever sequence the paths resolve.
            pages.assign(it->size(), {});
            for (size_t i = 0; i < it->size(); ++i)
                ctx.ResolveObject((*it)[i], [this, i](eng::GameObject* g) {
                    // A page without a CanvasGroup stays as an empty slot: ShowPage skips it but
                    // still counts it as a page.
                    pages[i] = g ? g->GetComponent<eng::CanvasGroup>() : nullptr;
                });
        }
    }
    ctx.BindComponent(data, "confirmBtn", confirmBtn);
    ctx.BindComponent(data, "nextPageBtn", nextPageBtn);
    ctx.BindComponent(data, "beforePageBtn", beforePageBtn);
}

void LevelGuideControl::RemapRefs(const eng::RefRemap& map) {
    for (auto& page : pages) page.Remap(map);
    confirmBtn.Remap(map);
    nextPageBtn.Remap(map);
    beforePageBtn.Remap(map);
}

void LevelGuideControl::Start() {
    StartRoutine(SetButtonEnableDelay(), "SetButtonEnableDelay");
    // Real time: a guide also opens while the game is paused.
    transform().set_localScale({0, 0, 0});
    eng::Tweens::Scale(transform(), 1, kOpenSeconds).SetEase(eng::Ease::OutBack).SetUnscaled();
    // The button calls hold a reference and test it, so a click after the panel is gone does
    // nothing.
    eng::Ref<LevelGuideControl> self(this);
    auto call = [self](void (LevelGuideControl::*op)()) {
        return [self, op] {
            if (LevelGuideControl* g = self.get()) (g->*op)();
        };
    };
    UIManager::BindButton(confirmBtn.get(), call(&LevelGuideControl::CloseGuide));
    UIManager::BindButton(nextPageBtn.get(), call(&LevelGuideControl::NextPage));
    UIManager::BindButton(beforePageBtn.get(), call(&LevelGuideControl::PreviousPage));
    ShowPage(pageIndex);
}

eng::Routine LevelGuideControl::SetButtonEnableDelay() {
    if (eng::Button* b = confirmBtn.get()) b->set_interactable(false);
    co_await eng::Wait::Realtime(kConfirmDelay);
    // The button is looked up again because it may have been destroyed during the wait.
    if (eng::Button* b = confirmBtn.get()) b->set_interactable(true);
}

void LevelGuideControl::ShowPage(int i) {
    const int count = static_cast<int>(pages.size());
    if (i < 0 || i >= count) return;
    for (int p = 0; p < count; ++p)
        if (eng::CanvasGroup* page = pages[p].get()) page->set_alpha(p == i ? 1.0f : 0.0f);
    const bool last = i == count - 1;
    auto show = [](const eng::Ref<eng::Button>& b, bool on) {
        if (eng::Button* button = b.get()) button->gameObject().SetActive(on);
    };
    // With three pages, page 0 shows next, page 1 next and previous, page 2 confirm and previous.
    // A single page shows confirm alone.
    show(nextPageBtn, !last);
    show(confirmBtn, last);
    show(beforePageBtn, i != 0);
}

void LevelGuideControl::NextPage() {
    // Stops at the last page: with three pages, min(3, 2) stays 2. Without pages the result is -1,
    // which ShowPage ignores.
    pageIndex = std::min(pageIndex + 1, static_cast<int>(pages.size()) - 1);
    ShowPage(pageIndex);
}

void LevelGuideControl::PreviousPage() {
    pageIndex = std::max(pageIndex - 1, 0);
    ShowPage(pageIndex);
}

void LevelGuideControl::CloseGuide() {
    // Copied out first, since the member must not be relied on once the panel is being destroyed.
    std::function<void()> action = OnDestroyAction;
    eng::GameObject::Destroy(&gameObject());
    if (action) action();
}
