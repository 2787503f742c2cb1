/*
 * Connects clicks on item cells, recipe cards and detail images to the manager's events, and draws
 * the contents of single cells. Bind walks the lists once and leaves handlers that hold weak
 * references to the manager and the objects, checked again at each click. Tweens are remembered in
 * shared slots owned by those handlers, so that repeated clicks reuse one tween. ShowCell and the
 * click handlers meet in the "ItemImage" child: a cell drawn without an item has it hidden, and a
 * click then gives no punch.
 */
#include "ui/ItemCells.h"

#include <memory>
#include <string>
#include <vector>

#include "data/ItemRecord.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/BlockHold.h"
#include "ui/ChildParts.h"
#include "ui/UIManager.h"

namespace {

using Highlight = eng::Ref<eng::GameObject> UIManager::*;
using CellEvent = EventField<int> UiEvents::*;

constexpr eng::Vector3 kPunch{0.3f, 0.3f, 0.3f};
constexpr eng::Vector3 kBookPunch{-0.2f, -0.2f, -0.2f};
constexpr float kPunchSeconds = 0.3f;
// The item preview's backdrop: set dark at once, then fading towards 220 / 255.
constexpr eng::Color kBackdrop{0, 0, 0, 0.6f};
constexpr float kBackdropAlpha = 220.0f / 255.0f;
constexpr float kBackdropSeconds = 0.7f;

// A remembered tween: restarted while it lives, otherwise made anew and handed
// to the manager's list so KillAllTweens ends it.
using Remembered = std::shared_ptr<eng::Tween>;

// The slot is passed as a shared pointer and assigned through it, so a new tween is seen by each
// handler that holds the same slot. Make is called before this function returns or not at all,
// which is why callers may let it capture raw pointers they have just checked.
template <class Make>
void RestartOrMake(UIManager& ui, const Remembered& slot, Make make) {
    if (slot->IsActive()) {
        slot->Restart();
        return;
    }
    *slot = make();
    // Only new tweens are handed over; a restarted one was added when it was made.
    ui.AddTween(*slot);
}

eng::Tween Punch(eng::Transform& t, eng::Vector3 punch) {
    // Without SetAutoKill(false) the tween would end its life on completion, and the next click
    // could not restart it.
    return eng::Tweens::PunchScale(t, punch, kPunchSeconds, 1, 1).SetAutoKill(false);
}

// The event and the highlight are pointers to members, so one function serves lists that raise
// different events and share or separate their highlights.
void WireCells(UIManager& ui, eng::Transform* list, CellEvent event, Highlight highlight) {
    if (!list) return;
    eng::Ref<UIManager> self(&ui);
    for (int i = 0; i < list->childCount(); ++i) {
        eng::GameObject& cell = list->GetChild(i)->gameObject();
        cell.set_name(std::to_string(i));
        eng::Ref<eng::GameObject> cellRef(&cell);
        // One slot for each cell, so punching one cell leaves the tween of another alone.
        auto punch = std::make_shared<eng::Tween>();
        UIManager::AddTrigger(
            &cell, eng::PointerEventKind::Click,
            [self, cellRef, i, event, highlight, punch](eng::PointerEvent&) {
                UIManager* m = self.get();
                if (!m) return;
                (m->*event)(i);
                UIManager::PlayClick();
                eng::Ref<eng::GameObject>& shown = m->*highlight;
                // The old highlight goes off before the new one comes on. A second click on the
                // same cell therefore switches its image off and on again and leaves it shown.
                if (eng::GameObject* old = shown.get()) old->SetActive(false);
                // A cell without a "SelectedImage" leaves the reference empty, so no highlight is
                // shown in this family until another cell is clicked.
                shown = uichild::Find(cellRef.get(), "SelectedImage");
                if (eng::GameObject* now = shown.get()) now->SetActive(true);
                eng::GameObject* icon = uichild::Find(cellRef.get(), "ItemImage");
                // An empty cell stops here: its event, click sound and highlight have already
                // happened, and only the punch is left out.
                if (!icon || !icon->activeSelf()) return;
                RestartOrMake(*m, punch, [icon] { return Punch(icon->transform(), kPunch); });
            });
    }
}

void WireRecipeCards(UIManager& ui) {
    eng::Transform* root = ui.RecipeItemRoot.get();
    if (!root) return;
    eng::Ref<UIManager> self(&ui);
    for (int i = 0; i < root->childCount(); ++i) {
        eng::GameObject& card = root->GetChild(i)->gameObject();
        card.set_name(std::to_string(i));
        // A card without a "Button" part is still renamed, but gets no handler.
        if (auto* button = uichild::Part<eng::Button>(&card, "Button"))
            button->onClick.AddListener([self, i] {
                UIManager::PlayClick();
                if (UIManager* m = self.get()) m->OnRecipeItemClick(i);
            });
    }
}

// The preview backdrop's fade, shared by the two blocking detail images.
void FadeBackdrop(UIManager& ui, const Remembered& fade) {
    eng::GameObject* panel = ui.ShowItemPanel.get();
    eng::Image* backdrop = panel ? panel->GetComponent<eng::Image>() : nullptr;
    if (!backdrop) return;
    // Set before the tween is made or restarted, so each click starts the fade from alpha 0.6. It
    // then rises to about 0.86 in 0.7 seconds.
    backdrop->set_color(kBackdrop);
    eng::Ref<eng::Image> ref(backdrop);
    RestartOrMake(ui, fade, [backdrop, ref] {
        return eng::Tweens::Alpha(
            backdrop, [ref] { return ref ? ref->color() : kBackdrop; },
            [ref](eng::Color c) {
                if (ref) ref->set_color(c);
            },
            kBackdropAlpha, kBackdropSeconds);
    });
}

// A detail image that blocks input while it punches. The raises of the clicks
// made during one punch are all lowered when it ends or is killed.
struct BlockingPunch {
    Remembered tween = std::make_shared<eng::Tween>();
    // One entry for each click since the last release. Three clicks during one punch restart a
    // single tween but leave three holds here.
    std::vector<std::shared_ptr<BlockHold>> holds;

    void ReleaseAll() {
        std::vector<std::shared_ptr<BlockHold>> held;
        // The list is emptied before the first Release, so a call that comes back here during the
        // loop finds nothing to release twice.
        held.swap(holds);
        for (auto& h : held) h->Release();
    }
};

void WireBlockingDetail(UIManager& ui, eng::GameObject* image, EventField<> UiEvents::*event,
                        const Remembered& fade) {
    if (!image) return;
    eng::Ref<UIManager> self(&ui);
    eng::Ref<eng::GameObject> imageRef(image);
    auto state = std::make_shared<BlockingPunch>();
    // The callbacks are stored in the tween, and the tween is stored in this state. A strong
    // pointer in them would form a cycle that keeps both alive; the click handler's own copy is
    // the one that keeps the state.
    std::weak_ptr<BlockingPunch> weak = state;
    UIManager::AddTrigger(image, eng::PointerEventKind::Click,
                          [self, imageRef, event, fade, state, weak](eng::PointerEvent&) {
                              UIManager* m = self.get();
                              eng::GameObject* go = imageRef.get();
                              if (!m || !go) return;
                              UIManager::PlayClick();
                              // Raised on each click, also when the punch is only restarted, so
                              // input is blocked from the click itself onwards.
                              state->holds.push_back(BlockHold::Raise(*m));
                              RestartOrMake(*m, state->tween, [go, self, event, weak] {
                                  return Punch(go->transform(), kPunch)
                                      .OnComplete([self, event, weak] {
                                          // The block is lifted before the event is raised, so
                                          // listeners run with this image's holds already
                                          // released. The tween survives completion, and a later
                                          // restart comes through here again.
                                          if (auto s = weak.lock()) s->ReleaseAll();
                                          if (UIManager* mm = self.get()) (mm->*event)();
                                      })
                                      .OnKill([weak] {
                                          // A kill after a completed punch finds the list empty
                                          // and releases nothing.
                                          if (auto s = weak.lock()) s->ReleaseAll();
                                      });
                              });
                              FadeBackdrop(*m, fade);
                          });
}

// A detail image that punches without blocking. The store's image punches
// first and plays the click last; the book plays the click first and punches last.
void WirePunchedImage(UIManager& ui, eng::GameObject* image, EventField<> UiEvents::*event,
                      eng::Vector3 amount, bool punchFirst) {
    if (!image) return;
    eng::Ref<UIManager> self(&ui);
    eng::Ref<eng::GameObject> imageRef(image);
    auto punch = std::make_shared<eng::Tween>();
    UIManager::AddTrigger(
        image, eng::PointerEventKind::Click,
        [self, imageRef, event, amount, punchFirst, punch](eng::PointerEvent&) {
            UIManager* m = self.get();
            eng::GameObject* go = imageRef.get();
            if (!m || !go) return;
            // Captures by reference, which holds because it is called only inside this handler.
            // The event is raised between the sound and the punch in either order.
            auto punchIt = [&] {
                RestartOrMake(*m, punch, [go, amount] { return Punch(go->transform(), amount); });
            };
            if (punchFirst)
                punchIt();
            else
                UIManager::PlayClick();
            (m->*event)();
            if (punchFirst)
                UIManager::PlayClick();
            else
                punchIt();
        });
}

}  // namespace

// Meant to run once for each manager: a second call would add a second set of handlers to the same
// objects.
void ItemCells::Bind(UIManager& ui) {
    WireCells(ui, ui.PackageContent.transform(), &UiEvents::OnPackageItemClick,
              &UIManager::selectedPackageItemBG);
    WireCells(ui, ui.SelfItemList.get(), &UiEvents::OnSelfItemClick,
              &UIManager::selectedPackageItemBG);
    WireCells(ui, ui.StoreItemList.get(), &UiEvents::OnStoreItemClick,
              &UIManager::selectedStoreItemBG);
    WireCells(ui, ui.CreatDefaultItemList.get(), &UiEvents::OnCreatDefaultItemClick,
              &UIManager::selectedCreatItemBG);
    WireCells(ui, ui.CreatItemPartsList.get(), &UiEvents::OnCreatItemPartsClick,
              &UIManager::selectedCreatItemBG);
    WireCells(ui, ui.CreatSelfPartsList.get(), &UiEvents::OnCreatSelfPartsClick,
              &UIManager::selectedCreatItemBG);
    WireRecipeCards(ui);
    // One slot for both detail images, since they fade the same backdrop; separate slots could
    // leave two tweens writing its alpha at once.
    auto fade = std::make_shared<eng::Tween>();
    WireBlockingDetail(ui, ui.SelectedDetailImage.gameObject(), &UiEvents::OnDetailItemImageClick,
                       fade);
    WireBlockingDetail(ui, ui.CreatSelectedImage.gameObject(), &UiEvents::OnCreatSelectedImageClick,
                       fade);
    WirePunchedImage(ui, ui.StoreSelectedImage.gameObject(), &UiEvents::OnStoreSelectedImageClick,
                     kPunch, true);
    WirePunchedImage(ui, ui.BookImage.gameObject(), &UiEvents::OnBookImageClick, kBookPunch, false);
}

void ItemCells::ShowCell(UIManager& ui, eng::GameObject* cell, const ItemRecord* item) {
    if (!cell) return;
    eng::GameObject* icon = uichild::Find(cell, "ItemImage");
    if (!item) {
        if (icon) icon->SetActive(false);
        uichild::SetActive(cell, "Count", false);
        uichild::SetActive(cell, "EndlessImage", false);
        return;
    }
    if (icon) {
        icon->SetActive(true);
        ui.SetItemSprite(icon->GetComponent<eng::Image>(), item->IconId);
    }
    // A count below 1 marks an unlimited entry, so 0 shows the endless sign and not "0".
    const bool endless = item->Count < 1;
    uichild::SetActive(cell, "Count", !endless);
    uichild::SetActive(cell, "EndlessImage", endless);
    // 999 is written as "999", 1000 as "999+".
    if (!endless) uichild::SetText(cell, "Count", item->Count > 999 ? "999+" : std::to_string(item->Count));
}

eng::GameObject* ItemCells::CellOf(eng::Transform* list, int slot) {
    // Valid slots run from 0 to childCount - 1; with 20 cells, slot 20 gives null.
    if (!list || slot < 0 || slot >= static_cast<int>(list->childCount())) return nullptr;
    return &list->GetChild(slot)->gameObject();
}
