/*
 * Fills the engine's component registry with the level-play types, names the layers they use and
 * connects the settings code to the shadow and post-effect refreshes. It keeps no state of its
 * own: everything goes into tables and hooks owned by other classes. The string in each Register
 * call is the key of the type, separate from its C++ name. The function therefore has to run
 * before a scene that names one of these types is loaded.
 */
#include "play/PlayComponents.h"

#include "data/SettingsApplier.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "play/Bubble.h"
#include "play/CameraControl.h"
#include "play/CanFriend.h"
#include "play/CanItem.h"
#include "play/Circle.h"
#include "play/ColorManager.h"
#include "play/DieTrigger.h"
#include "play/Dialogue.h"
#include "play/Fishhook.h"
#include "play/FollowPlayer.h"
#include "play/FootCollider.h"
#include "play/Force.h"
#include "play/GameSound.h"
#include "play/GrassGroup.h"
#include "play/GrassGroupItem.h"
#include "play/InstancePool.h"
#include "play/JellyFish.h"
#include "play/KickTrigger.h"
#include "play/MainSceneBGMControl.h"
#include "play/MainSceneBGMMonitor.h"
#include "play/MissItemTrigger.h"
#include "play/MovePlatform.h"
#include "play/MovePlatformStop.h"
#include "play/MoveTargetTrigger.h"
#include "play/MoveUpPlatform.h"
#include "play/OnTargetEnter.h"
#include "play/Pipe.h"
#include "play/Player.h"
#include "play/PlayerCharacterController.h"
#include "play/PlayerColorControl.h"
#include "play/PlayerMovement.h"
#include "play/PlayerShadowControl.h"
#include "play/PlayerShow.h"
#include "play/PoolDemos.h"
#include "play/PoolObject.h"
#include "play/PoolObjectControl.h"
#include "play/PostEffectControl.h"
#include "play/Repulsion.h"
#include "play/SceneBGM.h"
#include "play/SceneObjectPoolManager.h"
#include "play/SceneShadowControl.h"
#include "play/ScoreItem.h"
#include "play/ShowItem.h"
#include "play/SimpleMove.h"
#include "play/SmoothCameraOrbit.h"
#include "play/SoundPlay.h"
#include "play/SpawnInCircle.h"
#include "play/SpikeTrap.h"
#include "play/Spring.h"
#include "play/WaterDieTrigger.h"

// A new component type needs its header included above and a Register line below. No call here
// uses the result of another, so a line can be added anywhere among its kind.
void RegisterPlayComponents() {
    using eng::ComponentRegistry;
    // The layers the kicks, the virus and the trap look for.
    eng::Layers::Define(PlayLayers::kPlayer, "Player");
    // Number and name are paired here, 9 with "CokeCan" for example. Code that uses the PlayLayers
    // constant follows a changed number by itself, while a layer number written out elsewhere
    // would not.
    eng::Layers::Define(PlayLayers::kCokeCan, "CokeCan");
    eng::Layers::Define(PlayLayers::kGround, "Ground");
    eng::Layers::Define(PlayLayers::kPlatform, "Platform");

    // The compiler checks the type in the angle brackets but not the string. A mistyped key still
    // builds and shows up only when data asks for the name.
    ComponentRegistry::Register<SceneObjectPoolManager>("SceneObjectPoolManager");
    ComponentRegistry::Register<PoolObjectControl>("PoolObjectControl");
    ComponentRegistry::Register<PoolObject>("PoolObject");
    // The key has to match the data letter for letter, so respelling it here would cut off data
    // that uses this form.
    ComponentRegistry::Register<PEDestoryTimed>("PEDestoryTimed");
    ComponentRegistry::Register<InstancePool>("InstancePool");
    ComponentRegistry::Register<ObjectHandler>("ObjectHandler");
    ComponentRegistry::Register<AssetPoolTest>("AssetPoolTest");
    ComponentRegistry::Register<Benchmark>("Benchmark");
    ComponentRegistry::Register<GameSound>("GameSound");
    ComponentRegistry::Register<SoundPlay>("SoundPlay");
    ComponentRegistry::Register<Player>("Player");
    // Player::Awake finds this controller and the KickTrigger by C++ type, not by key; the keys
    // matter for data that names the components.
    ComponentRegistry::Register<PlayerCharacterController>("PlayerCharacterController");
    ComponentRegistry::Register<CanItem>("CanItem");
    ComponentRegistry::Register<KickTrigger>("KickTrigger");
    ComponentRegistry::Register<MoveTargetTrigger>("MoveTargetTrigger");
    ComponentRegistry::Register<DieTrigger>("DieTrigger");
    ComponentRegistry::Register<WaterDieTrigger>("WaterDieTrigger");
    ComponentRegistry::Register<OnTargetEnter>("OnTargetEnter");
    ComponentRegistry::Register<MissItemTrigger>("MissItemTrigger");
    ComponentRegistry::Register<ScoreItem>("ScoreItem");
    ComponentRegistry::Register<CameraControl>("CameraControl");
    ComponentRegistry::Register<SmoothCameraOrbit>("SmoothCameraOrbit");
    ComponentRegistry::Register<PlayerColorControl>("PlayerColorControl");
    ComponentRegistry::Register<FollowPlayer>("FollowPlayer");
    ComponentRegistry::Register<FootCollider>("FootCollider");
    ComponentRegistry::Register<PlayerShow>("PlayerShow");
    ComponentRegistry::Register<MovePlatform>("MovePlatform");
    ComponentRegistry::Register<MoveUpPlatform>("MoveUpPlatform");
    ComponentRegistry::Register<MovePlatformStop>("MovePlatformStop");
    ComponentRegistry::Register<JellyFish>("JellyFish");
    ComponentRegistry::Register<SpikeTrap>("SpikeTrap");
    ComponentRegistry::Register<Spring>("Spring");
    ComponentRegistry::Register<Force>("Force");
    ComponentRegistry::Register<Repulsion>("Repulsion");
    ComponentRegistry::Register<GrassGroup>("GrassGroup");
    ComponentRegistry::Register<GrassGroupItem>("GrassGroupItem");
    ComponentRegistry::Register<Circle>("Circle");
    ComponentRegistry::Register<Pipe>("Pipe");
    // Pipe::Start looks for a Bubble on the pipe's waterBubble object, so a pipe that ends in a
    // bubble depends on this type as well as its own.
    ComponentRegistry::Register<Bubble>("Bubble");
    ComponentRegistry::Register<Fishhook>("Fishhook");
    ComponentRegistry::Register<PlayerShadowControl>("PlayerShadowControl");
    ComponentRegistry::Register<SceneShadowControl>("SceneShadowControl");
    ComponentRegistry::Register<PostEffectControl>("PostEffectControl");
    ComponentRegistry::Register<ColorManager>("ColorManager");
    ComponentRegistry::Register<SceneBGM>("SceneBGM");
    ComponentRegistry::Register<MainSceneBGMControl>("MainSceneBGMControl");
    ComponentRegistry::Register<MainSceneBGMMonitor>("MainSceneBGMMonitor");
    ComponentRegistry::Register<Dialogue>("Dialogue");
    ComponentRegistry::Register<ShowItem>("ShowItem");
    ComponentRegistry::Register<SimpleMove>("SimpleMove");
    ComponentRegistry::Register<SpawnInCircle>("SpawnInCircle");
    ComponentRegistry::Register<CanFriend>("CanFriend");
    ComponentRegistry::Register<CanFriendShow>("CanFriendShow");
    // The key leaves out the Complete namespace, so data names this type plainly as
    // "PlayerMovement".
    ComponentRegistry::Register<Complete::PlayerMovement>("PlayerMovement");
    // The settings reach the shadows and the cameras through these.
    SettingsApplier::Hooks().RefreshShadows = &ShadowControl::RefreshAll;
    // Assigning a hook replaces what it held, so running this again sets the same targets.
    // Settings applied before this point do not reach these two refreshes through the hooks.
    SettingsApplier::Hooks().RefreshPostEffects = &PostEffectControl::ResetEffectsAll;
}
