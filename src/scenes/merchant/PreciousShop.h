#pragma once
// The travelling merchant of a level scene. It draws one offer when it wakes;
// when the level is won the level flow opens its shop: a greeting, the store
// with the offer's stock and price, buying, and a farewell, each speech waiting
// for a tap; then the level flow's end action shows the result panel.
//
// Authored under the merchant's object and found by name when it wakes (a
// missing one logs "<name> is null"; the flow still reaches its end: without
// the store or its close button the greeting goes straight to the farewell): the
// figure "SaltFash" (an animator with a "Speak" state, a skinned mesh child
// "Body" and a shadow), the bubble "FishDialog" with a text child, the cameras
// "ShopCamera" and "ShopUICamera", the store "StoreUI" with the texts
// "StoreSelectedName", "StoreSelectedItemDes", "PriceText", "StoreLimitedCount",
// the image "StoreSelectedImage", the field "StoreSelectedCountInput" and the
// buttons "BuyBtn" and "CloseBtn".
#include <functional>
#include <optional>
#include <string>

#include "core/LevelShop.h"
#include "data/ItemRecord.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/merchant/MerchantOffer.h"
#include "ui/UiRef.h"

class PreciousShop : public eng::Component, public eng::SceneSingleton<PreciousShop>, public LevelShop {
public:
    using eng::SceneSingleton<PreciousShop>::Instance;
    // The merchant's figure is drawn on this layer while it is shown.
    static constexpr int kShowLayer = 12;

    int selectedItemIndex = 0;  // the drawn offer's item id
    UiRef<eng::Animator> saltFash{"SaltFash"};
    UiRef<eng::GameObject> fishDialog{"FishDialog"}, shopCamera{"ShopCamera"}, shopUICamera{"ShopUICamera"},
        storeUI{"StoreUI"};
    UiRef<eng::Text> StoreSelectedName{"StoreSelectedName"}, StoreSelectedItemDes{"StoreSelectedItemDes"},
        PriceText{"PriceText"}, StoreLimitedCount{"StoreLimitedCount"};
    UiRef<eng::Image> StoreSelectedImage{"StoreSelectedImage"};
    UiRef<eng::InputField> StoreSelectedCountInput{"StoreSelectedCountInput"};
    UiRef<eng::Button> BuyBtn{"BuyBtn"}, CloseBtn{"CloseBtn"};
    std::function<void()> OnShopEnd;
    int buyCount = 0;
    int offerPrice = 0;
    std::optional<ItemRecord> offerItem;
    // Picks the offer row: an index in [0, n). Tests fix it before the merchant wakes.
    static std::function<int(int n)> drawOffer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OpenShop(std::function<void()> end) override;
    void OnCountEdited(const std::string& text);
    void BuyOffer();
    void CloseShop();

private:
    void FindObjects();
    void ShowStore();
    void RefreshStore();
    void CloseIfSoldOut();
    void EndShop();
    void RefreshMerchantShadow();
    void ShowCount();
    int stock() const { return offerItem ? offerItem->Count : 0; }
    eng::Routine MerchantSpeak(std::string text, float seconds, void (PreciousShop::*then)());
};
