/*
 * Sends the settings panel's buttons to the platform's link opener and clipboard, reading each
 * address and the group number from AppConfig at the moment of the click.
 */
#include "core/HubLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "net/AppConfig.h"
#include "ui/UIManager.h"

bool HubLinks::OpenLink(std::string_view url) {
    eng::Log::Info("打开链接: " + std::string(url));
    return eng::Platform::linkOpener().OpenLink(url);
}

bool HubLinks::CopyToClipboard(std::string_view text) {
    return eng::Platform::clipboard().SetText(text);
}

void HubLinks::OnSponsorBtnClick() { OpenLink(AppConfig::Get().SponsorPageUrl); }
void HubLinks::OnGameDownloadBtnClick() { OpenLink(AppConfig::Get().StorePageUrl); }
void HubLinks::OnGameForumBtnClick() { OpenLink(AppConfig::Get().StoreTopicUrl); }

void HubLinks::OnCopyQQGroupNumBtnClick() {
    const bool copied = CopyToClipboard(AppConfig::Get().PlayerGroupNumber);
    // The copy has already happened here; without a panel manager only the message about its
    // outcome is lost.
    if (UIManager* ui = UIManager::Instance())
        ui->ShowTips(copied ? "群号码复制成功！" : "群号码复制失败！");
}
