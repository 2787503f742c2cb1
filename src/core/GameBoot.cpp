/*
 * Brings the game up in a fixed order and writes pending saves at the end. Boot registers the
 * component types first, then gathers the persistent managers on one object that outlives scene
 * changes, and loads the scene last, so that scene objects find the managers in place. Shutdown is
 * the counterpart for the files and reports whether both were written.
 */
#include "core/GameBoot.h"

#include "core/CoreComponents.h"
#include "core/ServerEventListener.h"
#include "data/DataComponents.h"
#include "data/GameSettings.h"
#include "data/SaveLoadManager.h"
#include "economy/AdsManager.h"
#include "economy/AnalyticsManager.h"
#include "economy/EconomyComponents.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "net/AppConfig.h"
#include "net/NetComponents.h"
#include "net/ServerConnection.h"
#include "play/GameSound.h"
#include "engine/platform/Input.h"
#include "play/PlayComponents.h"
#include "scenes/SceneComponents.h"
#include "ui/AnimationScriptControl.h"
#include "ui/InterfaceComponents.h"

void GameBoot::RegisterComponents() {
    // The flag lives as long as the process, so booting several times, as tests do, registers the
    // types once.
    static bool done = false;
    if (done) return;
    done = true;
    eng::RegisterEngineComponents();
    RegisterDataComponents();
    RegisterPlayComponents();
    RegisterInterfaceComponents();
    RegisterEconomyComponents();
    RegisterCoreComponents();
    RegisterSceneComponents();
    RegisterNetComponents();
}

bool GameBoot::Boot(const std::string& scene) {
    RegisterComponents();
    // The keyboard's kick key; "Jump" (Space) and "Cancel" (Escape) are the input map's own.
    eng::Input::DefineButton("Kick", {{eng::KeyCode::J}});
    // A repeated Boot finds the object of the first and adds just what is missing. Some managers
    // are looked up by Instance(), others by GetComponent on this object.
    eng::GameObject* boot = eng::GameObject::Find("Boot");
    if (!boot) {
        boot = eng::GameObject::Create("Boot");
        eng::GameObject::DontDestroyOnLoad(boot);
    }
    if (!SaveLoadManager::Instance()) boot->AddComponent<SaveLoadManager>();
    if (!boot->GetComponent<AnimationScriptControl>()) boot->AddComponent<AnimationScriptControl>();
    if (!ServerConnection::Instance()) boot->AddComponent<ServerConnection>();
    if (!boot->GetComponent<ServerEventListener>()) boot->AddComponent<ServerEventListener>();
    // Nothing in the game loads through the asset service; it stands ready in its
    // development mode, so the configuration's asset folders read the editor's.
    if (!eng::AssetManager::Instance()) {
        const AppConfig& config = AppConfig::Get();
        boot->AddComponent<eng::AssetManager>()->InitMode(eng::AssetLoadMode::Editor, 120, 100,
                                                          {config.DownloadRoot(), config.ManifestPath()});
    }
    // The sound manager lives on the boot object, so every scene has it.
    if (!GameSound::Instance())
        if (eng::GameObject* sound = eng::World::Current().assets().LoadTemplate("GameSound"))
            eng::GameObject::Instantiate(*sound, &boot->transform());
    AnalyticsManager::Instance();
    AdsManager::Instance();
    // On failure the boot object and its managers stay, so a second call with another scene name
    // can build on them.
    if (!eng::World::Current().scenes().LoadScene(scene)) {
        eng::Log::Error("scene '" + scene + "' cannot be loaded");
        return false;
    }
    return true;
}

bool GameBoot::Shutdown() {
    bool ok = GameSettings::FlushFile();
    // Flush stands left of && on purpose: with "ok && Flush()" a failed settings file would keep
    // the save from being tried at all.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) ok = save->File().Flush() && ok;
    if (!ok) eng::Log::Error("退出时仍有存档没有写入");
    return ok;
}
