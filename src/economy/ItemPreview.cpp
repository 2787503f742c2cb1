/*
 * Shows an item's model as a picture in the UI. Two loads run in a chain: the render texture
 * description, then the model, whose camera draws into that texture. Place puts the result on
 * screen, and Close hides it and leaves the clean-up to Drop. The counter showing_ ties the steps
 * together: a load whose number is no longer current gives up.
 */
#include "economy/ItemPreview.h"

#include <string>

#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/ItemRecord.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "ui/UIManager.h"

namespace {

UIManager* Ui() { return UIManager::Instance(); }

void Block(bool on) {
    if (UIManager* ui = Ui()) ui->TouchBlock(on);
}

}  // namespace

void ItemPreview::ShowItemModel(const ItemRecord& item) {
    // If one request gets 1 and the next gets 2, the first finds 1 != 2 on arrival and stops.
    const int showing = ++showing_;
    // The needed values are copied out, since the item reference may not outlive the loads.
    const int sprite = item.IconId;
    const bool cola = ItemId::IsCola(item.Id);
    Block(true);
    eng::World::Current().assets().LoadDataAsync("ShowItem/ShowItemRT", [this, showing, sprite, cola](eng::JsonPtr json) {
        // Each load lifts its own block before any return, so failures and outdated requests free
        // input too.
        Block(false);
        std::string problem = "missing";
        std::optional<eng::RenderTexture> texture = json ? eng::RenderTexture::FromJson(*json, &problem) : std::nullopt;
        if (!texture) {
            eng::Log::Error("ShowItem/ShowItemRT: " + problem);
            return;
        }
        if (showing != showing_) return;
        Block(true);
        eng::World::Current().assets().InstantiateAsync(
            "ShowItem/ShowItem_" + std::to_string(sprite), {0, kModelHeight, 0}, eng::Quaternion::Identity(), nullptr,
            [this, showing, cola, texture = *texture](eng::GameObject* model) {
                Block(false);
                if (!model) {
                    eng::Log::Error("ShowItem is null");
                    return;
                }
                if (showing != showing_) {
                    // An outdated model has already been created and is not yet in itemModel_, so
                    // it must be destroyed here.
                    eng::GameObject::Destroy(model);
                    return;
                }
                if (auto* camera = model->GetComponentInChildren<eng::Camera>()) camera->targetTexture = texture;
                Place(model, cola);
            });
    });
}

void ItemPreview::Place(eng::GameObject* model, bool cola) {
    // The old model goes only once its replacement has arrived, which keeps at most one in
    // itemModel_.
    if (eng::GameObject* old = itemModel_.get()) eng::GameObject::Destroy(old);
    itemModel_ = model;
    UIManager* ui = Ui();
    if (ui) {
        ui->ShowItemImage.SetActive(false);
        const auto* camera = model->GetComponentInChildren<eng::Camera>();
        ui->ShowItemImage.Do([camera](eng::RawImage& image) {
            image.set_texture(camera ? camera->targetTexture.name : std::string());
        });
        ui->ShowPanel(ui->ShowItemPanel, false);
        ui->ShowPanel(ui->ShowItemImage.gameObject(), true, {}, eng::Ease::OutBack, 0.4f);
    }
    AdvanceGuide(cola);
}

void ItemPreview::AdvanceGuide(bool cola) {
    int& stage = GameSettings::Get().FirstGuide.ItemDetailTips;
    // Stage 0 waits for a cola and stage 1 for another kind of item; a second cola at stage 1
    // changes nothing.
    if ((stage == 0 && cola) || (stage == 1 && !cola)) {
        ++stage;
        GameSettings::SaveFirstGuide();
        if (UIManager* ui = Ui()) ui->SeeItemDetailImageTips.SetActive(false);
    }
}

void ItemPreview::Close() {
    // Outdates loads still under way, so none places a model after closing.
    ++showing_;
    UIManager* ui = Ui();
    if (!ui) {
        // Without a UI there is no hide to call back, so the model is dropped at once.
        Drop();
        return;
    }
    // The hide holds the input blocker until the picture is gone.
    ui->HidePanel(ui->ShowItemImage.gameObject(), true, [this] { Drop(); }, eng::Ease::InBack, 0.4f);
}

void ItemPreview::Drop() {
    // Counted up again, so a request begun while the picture was hiding is abandoned as well.
    ++showing_;
    if (eng::GameObject* model = itemModel_.get()) eng::GameObject::Destroy(model);
    itemModel_ = nullptr;
    if (UIManager* ui = Ui()) {
        ui->ShowItemImage.Do([](eng::RawImage& image) { image.set_texture(""); });
        ui->ShowItemPanel.SetActive(false);
    }
}
