#pragma once
// The outside world from the hub: web pages opened in the system browser (only
// http and https addresses, never through a shell) and the clipboard.
#include <string>
#include <string_view>

struct HubLinks {
    // Logs "打开链接: " and the address; false when the address was refused or could not be opened.
    static bool OpenLink(std::string_view url);
    static bool CopyToClipboard(std::string_view text);

    // The settings panel's buttons.
    static void OnSponsorBtnClick();
    static void OnGameDownloadBtnClick();
    static void OnGameForumBtnClick();
    static void OnCopyQQGroupNumBtnClick();
};
