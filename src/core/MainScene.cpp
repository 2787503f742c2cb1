#include "core/MainScene.h"

#include "core/GameControl.h"
#include "core/HubLinks.h"
#include "core/HubModels.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/World.h"
#include "net/AppConfig.h"
#include "ui/UIManager.h"

namespace {

// The first object of that name in the loaded scenes, inactive ones too; an
// object on its way out (the hub that is being left) does not count.
eng::GameObject* FindInScenes(std::string_view name) {
    eng::GameObject* found = nullptr;
    eng::World::Current().ForEachLiveObject(
        [&](eng::GameObject& g) {
            if (!found && !g.isDestroying() && g.name() == name) found = &g;
        },
        true);
    return found;
}

// The object of that name under root, inactive ones too.
eng::GameObject* FindBelow(eng::GameObject* root, std::string_view name) {
    eng::GameObject* found = nullptr;
    if (root)
        root->ForEachInHierarchy([&](eng::GameObject& g) {
            if (!found && !g.isDestroying() && g.name() == name) found = &g;
        });
    if (!found) eng::Log::Error(std::string(name) + " is null");
    return found;
}

template <class T>
T* PartOf(eng::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void MainScene::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    ctx.BindComponent(data, "ThanksBtn", ThanksBtn);
    ctx.BindComponent(data, "AdsBtn", AdsBtn);
    ctx.BindComponent(data, "GameVideoBtn", GameVideoBtn);
}

void MainScene::Awake() {
    SetInstance(this);
    hubAnimators.clear();
    if (eng::GameObject* models = FindInScenes("MainModles"))
        for (eng::Animator* a : models->GetComponentsInChildren<eng::Animator>(true))
            hubAnimators.emplace_back(a);
    else
        eng::Log::Error("MainModles is null");
    HandOverModelGroups();
    HandOverInterface();
}

void MainScene::HandOverModelGroups() {
    GameControl* gc = GameControl::Instance();
    if (!gc) {
        eng::Log::Error("GameControl is null");
        return;
    }
    HubModels& models = gc->hubModels();
    auto group = [](const char* name) {
        eng::GameObject* go = FindInScenes(name);
        if (!go) eng::Log::Error(std::string(name) + " is null");
        return eng::Ref<eng::GameObject>(go);
    };
    models.defaultModles = group("DefaultModles");
    models.packageModles = group("PackageModles");
    models.storeModles = group("StoreModles");
    models.oilModle = group("OilModle");
    models.machineModles = group("MachineModles");
    models.storeFish = PartOf<eng::Animator>(FindBelow(models.storeModles.get(), "SaltedFish"));
}

void MainScene::HandOverInterface() {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        eng::Log::Error("UIManager is null");
        return;
    }
    eng::GameObject* canvas = &ui->gameObject();
    ui->StoreDialog.Set(FindBelow(canvas, "StoreDialog"));
    ui->WantPanel.Set(FindBelow(canvas, "WantPanel"));
    ui->WantBtn.Set(FindBelow(canvas, "WantBtn"));
    ui->SeeWantToDoTips.Set(FindBelow(ui->WantPanel.gameObject(), "SeeWantToDoTips"));
}

void MainScene::Start() {
    if (GameControl* gc = GameControl::Instance()) gc->ShowModelGroup(ModelGroup::Default);
    BindSceneButtons();
}

void MainScene::BindSceneButtons() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    eng::Ref<UIManager> manager(ui);
    UIManager::BindButton(ThanksBtn.get(), [manager] {
        if (UIManager* m = manager.get()) {
            m->ThanksPanel.SetActive(true);
            m->OnThanksBtnClick();  // the thanks list fills itself there
        }
    });
    UIManager::BindButton(AdsBtn.get(), [manager] {
        if (UIManager* m = manager.get()) m->ShowTips("广告招租详情请询问官方群管理员。");
    });
    UIManager::BindButton(GameVideoBtn.get(), [manager] {
        if (UIManager* m = manager.get())
            m->ShowTips("完美通关演示视频。\n点击确认将跳转视频界面。", -1,
                        [] { HubLinks::OpenLink(AppConfig::Get().VideoPageUrl); });
    });
}

void MainScene::ReplayHubAnimations() {
    for (const auto& ref : hubAnimators)
        if (eng::Animator* a = ref.get()) a->Play("Main", 0, 0);
}
