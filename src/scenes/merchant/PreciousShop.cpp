/*
 * Runs a merchant's visit around one randomly drawn offer. Awake draws it and hides everything;
 * OpenShop shows the merchant, whose greeting leads on a tap to ShowStore. There the count field
 * and the buy button work on buyCount and offerItem until CloseShop plays the farewell, after
 * which EndShop calls the function given to OpenShop. MerchantSpeak links these stages by calling
 * the next one as a member function pointer.
 */
#include "scenes/merchant/PreciousShop.h"

#include "core/GameControl.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "economy/Backpack.h"
#include "economy/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "play/GameSound.h"
#include "play/ShadowControl.h"
#include "ui/UIManager.h"

std::function<int(int n)> PreciousShop::drawOffer;

namespace {
void SetLayer(eng::GameObject* go, const char* name) {
    int layer = eng::Layers::NameToLayer(name);
    // A missing object or an unknown layer name leaves the layers as they are.
    if (!go || layer < 0) return;
    go->ForEachInHierarchy([layer](eng::GameObject& g) { g.set_layer(layer); });
}
}  // namespace

void PreciousShop::Awake() {
    SetInstance(this);
    SetCurrent(this);
    FindObjects();
    const int n = static_cast<int>(merchant::kOffers.size());
    int row = drawOffer ? drawOffer(n) : eng::Random::Range(0, n);
    // Guards the table against a drawOffer result outside 0 to n - 1 by falling back to the first
    // row.
    if (row < 0 || row >= n) row = 0;
    const MerchantOffer& offer = merchant::kOffers[row];
    selectedItemIndex = offer.itemId;
    // buyCount first carries the offer's stock: OpenShop copies it into offerItem->Count. The
    // store therefore opens with the full stock preselected, so an offer of 2 starts at a count of
    // 2.
    buyCount = offer.stock;
    offerPrice = offer.price;
    for (auto* o : {&shopCamera, &fishDialog, &shopUICamera, &storeUI}) o->SetActive(false);
    saltFash.SetActive(false);
    SetLayer(saltFash.gameObject(), "Default");
    RefreshMerchantShadow();
}

void PreciousShop::FindObjects() {
    // The merchant's own objects first: the kept hub canvas has a "CloseBtn" of its own.
    auto find = [this](auto& ref) { ref.FindUnder(gameObject()); };
    find(saltFash);
    for (auto* o : {&fishDialog, &shopCamera, &shopUICamera, &storeUI}) find(*o);
    for (auto* t : {&StoreSelectedName, &StoreSelectedItemDes, &PriceText, &StoreLimitedCount}) find(*t);
    find(StoreSelectedImage);
    find(StoreSelectedCountInput);
    find(BuyBtn);
    find(CloseBtn);
}

void PreciousShop::Start() {
    eng::Ref<PreciousShop> self = this;
    StoreSelectedCountInput.Do([self](eng::InputField& f) {
        f.onEndEdit.AddListener([self](const std::string& text) {
            if (PreciousShop* s = self.get()) s->OnCountEdited(text);
        });
    });
    // Gives both buttons the same guarded handler: it holds a Ref, so a click after the shop is
    // gone does nothing.
    auto bind = [self](UiRef<eng::Button>& button, void (PreciousShop::*handler)()) {
        button.Do([self, handler](eng::Button& b) {
            b.onClick.AddListener([self, handler] {
                if (PreciousShop* s = self.get()) (s->*handler)();
            });
        });
    };
    bind(BuyBtn, &PreciousShop::BuyOffer);
    bind(CloseBtn, &PreciousShop::CloseShop);
}

void PreciousShop::OnDestroy() {
    // Clears the instance only if it is still this shop, so a newer one that has registered itself
    // isn't dropped.
    if (Instance() == this) SetInstance(nullptr);
}

void PreciousShop::RefreshMerchantShadow() {
    if (GameSettings::Get().Shadow != 1) return;
    if (eng::GameObject* fig = saltFash.gameObject())
        fig->ForEachInHierarchy([](eng::GameObject& g) {
            if (auto* shadow = g.GetComponent<ShadowControl>()) shadow->Refresh();
        });
}

void PreciousShop::OpenShop(std::function<void()> end) {
    OnShopEnd = std::move(end);
    offerItem = ItemRecord::CreateItem(selectedItemIndex, 1);
    // Overwrites the count of 1 and the price from creation with the offer's own values; from here
    // on offerItem->Count is the remaining stock.
    offerItem->Count = buyCount;
    offerItem->Price = offerPrice;
    shopCamera.SetActive(true);
    if (UIManager* ui = UIManager::Instance()) ui->GamingUI.SetActive(false);
    StartRoutine(MerchantSpeak("我这有好东西，你要看看吗？", 1, &PreciousShop::ShowStore), "MerchantSpeak");
}

// Shows the merchant saying one line. After the given seconds the bubble appears, and with a next
// step given, a tap then calls it; without one the routine ends with the bubble still open.
eng::Routine PreciousShop::MerchantSpeak(std::string text, float seconds, void (PreciousShop::*then)()) {
    // True for the greeting, as Awake hid the figure; the farewell finds him already active and
    // skips this.
    if (eng::GameObject* fig = saltFash.gameObject(); fig && !fig->activeSelf()) {
        fig->SetActive(true);
        SetLayer(fig, "Show");
        RefreshMerchantShadow();
    }
    co_await eng::Wait::Seconds(seconds);
    saltFash.Do([](eng::Animator& a) { a.Play("Speak"); });
    fishDialog.SetActive(true);
    if (eng::Transform* bubble = fishDialog.transform(); bubble && bubble->childCount() > 0)
        if (auto* t = bubble->GetChild(0)->gameObject().GetComponent<eng::Text>()) t->set_text(text);
    if (!then) co_return;
    // Lets the current frame pass, so a press made in it can't dismiss the line the moment it
    // appears.
    co_await eng::Wait::NextFrame();
    co_await eng::Wait::Until([] {
        if (eng::Input::GetMouseButtonDown(0)) return true;
        return eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began;
    });
    UIManager::PlayClick();
    (this->*then)();
}

void PreciousShop::ShowStore() {
    // A store that cannot show, or cannot be left, would keep the level from its result.
    if (!storeUI || !CloseBtn) {
        // Going through CloseShop and not just returning still leads to EndShop, which calls the
        // waiting callback.
        CloseShop();
        return;
    }
    RefreshStore();
    shopCamera.SetActive(false);
    shopUICamera.SetActive(true);
    storeUI.SetActive(true);
}

void PreciousShop::ShowCount() {
    StoreSelectedCountInput.Do([this](eng::InputField& f) { f.set_text(std::to_string(buyCount)); });
}

void PreciousShop::RefreshStore() {
    ShowCount();
    if (offerItem) {
        if (UIManager* ui = UIManager::Instance()) ui->SetItemSprite(StoreSelectedImage.get(), offerItem->IconId);
        StoreSelectedName.SetText(offerItem->Name);
        PriceText.SetText("x " + std::to_string(offerItem->Price));
        StoreLimitedCount.SetText(offerItem->Count < 0 ? std::string("存货：无限")
                                                       : "存货：" + std::to_string(offerItem->Count));
        StoreSelectedItemDes.SetText(offerItem->Description);
    }
    // Fits the count to what is left: when the stock has reached 0 the count becomes 0, and the
    // field is written again to show it.
    buyCount = merchant::ClampCount(offerItem.has_value(), stock(), buyCount);
    ShowCount();
}

void PreciousShop::OnCountEdited(const std::string& text) {
    buyCount = merchant::EditedCount(text, buyCount, stock());
    // Rewrites the field even if the count is unchanged, so rejected input disappears: empty text
    // brings the old count back, "abc" becomes 0.
    ShowCount();
}

void PreciousShop::BuyOffer() {
    UIManager::PlayClick();
    switch (merchant::CheckBuy(stock(), buyCount)) {
        case merchant::BuyCheck::BadStock:
            eng::Log::Error("数量错误");
            return;
        case merchant::BuyCheck::OverStock:
        case merchant::BuyCheck::NothingToBuy:
            return;
        case merchant::BuyCheck::Ok:
            break;
    }
    GameControl* gc = GameControl::Instance();
    UIManager* ui = UIManager::Instance();
    if (!gc || !offerItem) return;
    // Payment comes first; if it fails, neither the backpack nor the stock has been touched.
    if (!gc->store().PayForItems(*offerItem, buyCount)) {
        if (ui) ui->ShowTips("金币不足！");
        return;
    }
    gc->backpack().AddToBackpackById(offerItem->Id, buyCount);
    // Must precede RefreshStore, which shows the remaining stock and clamps the count to it.
    offerItem->Count -= buyCount;
    RefreshStore();
    if (auto* save = SaveLoadManager::Instance()) save->SavePackageItems();
    eng::Ref<PreciousShop> self = this;
    // The sold-out check hangs on the tip's callback, so the farewell doesn't start while the
    // purchase message is being set up.
    if (ui) ui->ShowTips("购买成功！", -1, [self] {
        if (PreciousShop* s = self.get()) s->CloseIfSoldOut();
    });
    if (GameSound* sound = GameSound::Instance()) sound->PlaySoundDelayed(sound->purchaseSound.get(), 0.2f);
}

void PreciousShop::CloseIfSoldOut() {
    if (stock() <= 0) CloseShop();
}

void PreciousShop::CloseShop() {
    UIManager::PlayClick();
    shopCamera.SetActive(true);
    shopUICamera.SetActive(false);
    storeUI.SetActive(false);
    StartRoutine(MerchantSpeak("欢迎下次再来！", 1, &PreciousShop::EndShop), "MerchantSpeak");
}

void PreciousShop::EndShop() {
    fishDialog.SetActive(false);
    shopCamera.SetActive(false);
    // Moved out and cleared before the call, so the callback runs once, and one that opens the
    // shop again can store a new OnShopEnd without having it wiped.
    auto end = std::move(OnShopEnd);
    OnShopEnd = nullptr;
    if (end) end();
    if (UIManager* ui = UIManager::Instance()) ui->GamingUI.SetActive(true);
}
