/*
 * Ties component classes to the strings by which scene and template data ask for them, and defines
 * the layer named "Show". It must run before such data is loaded, since a type not yet registered
 * cannot be found by its name. The string is separate from the class name: renaming a class does
 * not change the name the data has to use.
 */
#include "scenes/SceneComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "scenes/chess/ChessCoinFaces.h"
#include "scenes/chess/ChessSceneManager.h"
#include "scenes/chess/ChessTouchUI.h"
#include "scenes/floatcity/ChooseGameControl.h"
#include "scenes/floatcity/FloatCitySceneControl.h"
#include "scenes/merchant/PreciousShop.h"
#include "scenes/practice/BabyScene.h"
#include "scenes/practice/PracticeTriggers.h"
#include "scenes/precious/PreciousCoin.h"
#include "scenes/precious/PreciousSceneManager.h"
#include "scenes/rainbow/RainbowBridge.h"
#include "scenes/rainbow/RainbowControl.h"
#include "scenes/sword/SwordSceneManager.h"
#include "scenes/whale/PlayerWhale.h"
#include "scenes/whale/WhaleItems.h"
#include "scenes/whale/WhaleSceneManager.h"

void RegisterSceneComponents() {
    using eng::ComponentRegistry;
    // The layer number comes from PreciousShop, so the shop and the layer definition share one
    // constant.
    eng::Layers::Define(PreciousShop::kShowLayer, "Show");
    // Its Load reads canTouchStepColor, so the data can set that colour.
    ComponentRegistry::Register<ChessSceneManager>("ChessSceneManager");
    // PlaceCells looks for this component on a cell made from the template and adds one in code
    // when there is none.
    ComponentRegistry::Register<ChessTouchUI>("ChessTouchUI");
    // Its Awake looks for children called PlayerFace and MachineFace, so the object that carries
    // it needs both.
    ComponentRegistry::Register<ChessCoinFaces>("ChessCoinFaces");
    ComponentRegistry::Register<PreciousSceneManager>("PreciousSceneManager");
    ComponentRegistry::Register<PreciousCoin>("PreciousCoin");
    ComponentRegistry::Register<PreciousShop>("PreciousShop");
    ComponentRegistry::Register<FloatCitySceneControl>("FloatCitySceneControl");
    ComponentRegistry::Register<ChooseGameControl>("ChooseGameControl");
    ComponentRegistry::Register<SwordSceneManager>("SwordSceneManager");
    ComponentRegistry::Register<BabyScene>("BabyScene");
    ComponentRegistry::Register<PlayerHitComplete>("PlayerHitComplete");
    ComponentRegistry::Register<PlayerHitFailure>("PlayerHitFailure");
    ComponentRegistry::Register<PlayerKickComplete>("PlayerKickComplete");
    ComponentRegistry::Register<CanHitComplete>("CanHitComplete");
    ComponentRegistry::Register<BabySceneFailure>("BabySceneFailure");
    ComponentRegistry::Register<RainbowControl>("RainbowControl");
    ComponentRegistry::Register<RainbowBridge>("RainbowBridge");
    ComponentRegistry::Register<WhaleSceneManager>("WhaleSceneManager");
    ComponentRegistry::Register<PlayerWhale>("PlayerWhale");
    ComponentRegistry::Register<WhaleEatItem>("WhaleEatItem");
    ComponentRegistry::Register<WhaleEatJellyFish>("WhaleEatJellyFish");
    ComponentRegistry::Register<PlayerWhaleTarget>("PlayerWhaleTarget");
    ComponentRegistry::Register<WhaleBomb>("WhaleBomb");
    ComponentRegistry::Register<EatTargetTrigger>("EatTargetTrigger");
    ComponentRegistry::Register<Whale>("Whale");
}
