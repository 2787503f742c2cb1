/*
 * Turns a JSON asset chosen by difficulty into a list of dialog entries, keeping the order of the
 * valid ones.
 */
#include "play/TalkDialog.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

TalkDialog TalkDialog::FromJson(const nlohmann::json& data, const std::string& key) {
    TalkDialog t;
    auto list = data.find("DialogList");
    if (list == data.end() || !list->is_array()) {
        // A malformed asset yields an empty conversation, which callers can tell from the nullopt
        // that LoadForMode gives for an absent one.
        eng::Log::Error(key + ": DialogList is missing");
        return t;
    }
    for (const auto& e : *list) {
        if (!e.is_object()) {
            eng::Log::Error(key + ": a dialog entry is not an object");
            continue;
        }
        const int action = eng::jsonread::Int(e, "Action", 0);
        // Checked before the cast so that no value outside the enum gets through: 5 is accepted, 6
        // is skipped. The bound names the last enumerator, so an action added after Pause must
        // replace it here.
        if (action < 0 || action > static_cast<int>(DialogAction::Pause)) {
            eng::Log::Error(key + ": unknown dialog action " + std::to_string(action));
            continue;
        }
        t.DialogList.push_back({eng::jsonread::Int(e, "Person", 0), eng::jsonread::String(e, "Text", ""),
                                static_cast<DialogAction>(action)});
    }
    return t;
}

std::optional<TalkDialog> TalkDialog::LoadForMode(int levelDifficulty) {
    const std::string key = AssetKey(levelDifficulty);
    eng::JsonPtr data = eng::World::Current().assets().LoadData(key);
    if (!data) return std::nullopt;
    return FromJson(*data, key);
}
