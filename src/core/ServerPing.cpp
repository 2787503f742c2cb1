#include "core/ServerPing.h"

#include <string>

#include "core/GameControl.h"
#include "engine/core/Log.h"
#include "net/AppConfig.h"
#include "net/IcmpPinger.h"
#include "ui/BlockHold.h"
#include "ui/UIManager.h"

namespace {

eng::Routine Ping(std::unique_ptr<Pinger> pinger, std::function<void()> onSuccess,
                  std::function<void()> onFailure) {
    // Held in the routine, so a routine stopped with the controller lowers it too.
    std::shared_ptr<BlockHold> hold;
    if (UIManager* ui = UIManager::Instance()) hold = BlockHold::Raise(*ui);
    pinger->Start(AppConfig::Get().ServerAddress);
    // Real time: the ping ends at its time even while the game is paused or sped up.
    for (int tries = 0;; ++tries) {
        if (pinger->isDone()) {
            if (onSuccess) onSuccess();
            eng::Log::Info("Ping成功 : " + std::to_string(pinger->time()));
            if (hold) hold->Release();
            co_return;
        }
        co_await eng::Wait::Realtime(ServerPing::kPollSeconds);
        if (tries > ServerPing::kMaxTries) break;
    }
    eng::Log::Info("Ping失败 : " + std::to_string(pinger->time()));
    if (onFailure) onFailure();
    if (hold) hold->Release();
}

}  // namespace

eng::RoutineHandle ServerPing::PingServer(std::function<void()> onSuccess,
                                          std::function<void()> onFailure) {
    std::unique_ptr<Pinger> pinger = factory_ ? factory_() : std::make_unique<IcmpPinger>();
    return gc_.StartRoutine(Ping(std::move(pinger), std::move(onSuccess), std::move(onFailure)),
                            kRoutineName);
}
