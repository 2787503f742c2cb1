/*
 * Logs and requests the quit; the blocked variant still quits when there is no UIManager to block.
 */
#include "core/GameQuit.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "ui/UIManager.h"

void GameQuit::Quit() {
    eng::Log::Info("退出游戏");
    eng::Platform::appLifetime().Quit();
}

void GameQuit::QuitBlocked() {
    if (UIManager* ui = UIManager::Instance()) ui->TouchBlock(true);
    Quit();
}
