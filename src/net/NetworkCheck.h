#pragma once
// Asks the device whether any network is available and runs one of two actions.
// Only the device's own state is asked; nothing is sent.
#include <functional>

struct NetworkCheck {
    // Online: logs "网络有连接" and runs the first action; offline: error log
    // "没有网络" and runs the second. An empty action is skipped.
    static void CheckNetwork(const std::function<void()>& online, const std::function<void()>& offline);
    static bool IsReachable();
};
