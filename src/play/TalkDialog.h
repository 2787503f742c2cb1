#pragma once
// A scripted conversation, read from a data asset: who speaks, what is said
// and what the reading scene does after each entry.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

enum class DialogAction : int { None = 0, CanKingDialog_1 = 1, CanKingDialog_2 = 2, AllDialogClose = 3, Choose = 4, Pause = 5 };

struct Dialog {
    int Person = 0;  // 0: the can king; anything else: the player
    std::string Text;  // empty: the speaker's bubble stays hidden
    DialogAction Action = DialogAction::None;
};

struct TalkDialog {
    std::vector<Dialog> DialogList;

    // {"DialogList": [{"Person": 0, "Text": "...", "Action": 1}, ...]}; bad entries are logged and skipped.
    static TalkDialog FromJson(const nlohmann::json& data, const std::string& key);
    // "NormalTalkDialog" in normal mode, "SimpleTalkDialog" in simple mode; none when the asset is missing.
    static std::optional<TalkDialog> LoadForMode(int levelDifficulty);
    static const char* AssetKey(int levelDifficulty) {
        return levelDifficulty != 0 ? "NormalTalkDialog" : "SimpleTalkDialog";
    }
};
