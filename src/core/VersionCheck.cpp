/*
 * Asks the server for its app version and decides from the answer whether to remember it and
 * whether to offer the store page.
 */
#include "core/VersionCheck.h"

#include <string>

#include "core/HubLinks.h"
#include "data/AppVersion.h"
#include "data/GameSettings.h"
#include "engine/core/Log.h"
#include "net/AppConfig.h"
#include "net/ServerConnection.h"
#include "net/ServerText.h"
#include "net/ServiceRequests.h"
#include "ui/UIManager.h"

void VersionCheck::RequestAppVersion(eng::Component& owner) {
    ServerConnection::WhenConnected(
        owner, kWaitName, [] { GetAppVersionRequest::Instance().SendRequest(); }, nullptr);
}

void VersionCheck::CheckAppVersion(const std::any& payload) {
    // The pointer form gives null for a payload of another type instead of throwing.
    const std::string* text = std::any_cast<std::string>(&payload);
    if (!text || text->empty()) return;
    GameSettings& s = GameSettings::Get();
    const std::string& server = *text;
    const bool newer = AppVersion::Parse(server) && AppVersion::Parse(s.ServerAppVersion) &&
                       AppVersion::UpdateAvailable(kAppVersion, server) && server != kAppVersion;
    if (!newer) {
        s.ServerAppVersion = kAppVersion;
        GameSettings::SaveServerAppVersion();
        return;
    }
    // Copied before the overwrite, because the comparison below needs the old value. With app and
    // stored version 1.2.0, an answer of 1.2.5 is only saved, while 1.3.0 also shows the offer; at
    // the next start 1.3.0 is already stored, so the offer stays away.
    const std::string stored = s.ServerAppVersion;
    s.ServerAppVersion = server;
    GameSettings::SaveServerAppVersion();
    if (!AppVersion::MajorNewer(stored, server)) return;
    eng::Log::Info("新版本: " + server);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowTips(std::string("有新版本的重要更新！\n点击确认前往官网下载更新！\n当前版本") + kAppVersion + "，新版本" + ServerText::Plain(server),
                     -1, [] { HubLinks::OpenLink(AppConfig::Get().StorePageUrl); });
}
