#include "play/PlayComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "play/InstancePool.h"
#include "play/Player.h"
#include "play/PoolDemos.h"
#include "play/PoolObject.h"
#include "play/PoolObjectControl.h"
#include "play/SceneObjectPoolManager.h"

void RegisterPlayComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<SceneObjectPoolManager>("SceneObjectPoolManager");
    ComponentRegistry::Register<PoolObjectControl>("PoolObjectControl");
    ComponentRegistry::Register<PoolObject>("PoolObject");
    ComponentRegistry::Register<PEDestoryTimed>("PEDestoryTimed");
    ComponentRegistry::Register<InstancePool>("InstancePool");
    ComponentRegistry::Register<ObjectHandler>("ObjectHandler");
    ComponentRegistry::Register<AssetPoolTest>("AssetPoolTest");
    ComponentRegistry::Register<Benchmark>("Benchmark");
    ComponentRegistry::Register<Player>("Player");
}
