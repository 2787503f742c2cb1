/*
 * Turns the platform's reachability state into a yes or no and runs the matching callback before
 * the call returns.
 */
#include "net/NetworkCheck.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

bool NetworkCheck::IsReachable() { return eng::Platform::reachability().IsReachable(); }

void NetworkCheck::CheckNetwork(const std::function<void()>& online, const std::function<void()>& offline) {
    if (IsReachable()) {
        eng::Log::Info("网络有连接");
        if (online) online();
    } else {
        eng::Log::Error("没有网络");
        if (offline) offline();
    }
}
