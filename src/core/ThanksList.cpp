/*
 * Fills the thanks panel with one row per name, from a list that is loaded once and then kept.
 * Both the list and the rows arrive through callbacks, so each callback first checks that the
 * owning GameControl still exists, and rows also compare the generation they were requested under.
 * A server answer changes the kept list and goes through the same rebuild as an opening.
 */
#include "core/ThanksList.h"

#include <nlohmann/json.hpp>

#include "core/GameControl.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/ServerConnection.h"
#include "net/ServerText.h"
#include "net/ServiceRequests.h"
#include "ui/UIManager.h"

namespace {

std::vector<std::string> Names(const nlohmann::json& j, const char* tier) {
    std::vector<std::string> names;
    auto it = j.find(tier);
    // A missing tier or one of the wrong type becomes empty, and entries that are not strings are
    // skipped, so one bad entry does not cost the rest.
    if (it == j.end() || !it->is_array()) return names;
    for (const auto& n : *it)
        if (n.is_string()) names.push_back(n.get<std::string>());
    return ServerText::PlainNames(names);
}

// Waits up to the connect time for a link someone else opens, then sends.
}  // namespace

std::optional<ThanksNames> ThanksNames::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    // The values are matched to the fields by position, and all four have the same type, so a
    // change of the field order must be repeated here; the compiler would not notice.
    return ThanksNames{Names(j, "SurperList"), Names(j, "TopList"), Names(j, "AdvancedList"), Names(j, "NormalList")};
}

void ThanksList::OnThanksBtnClick() {
    if (UIManager* ui = UIManager::Instance()) ui->ThanksPanel.SetActive(true);
    ShowThanks();
}

void ThanksList::ShowThanks() {
    // Raised before anything else, so rows still on their way for the previous filling no longer
    // match and are destroyed on arrival.
    ++generation_;
    rows_ = 0;
    if (UIManager* ui = UIManager::Instance())
        if (eng::Transform* root = ui->ThanksRoot.get())
            for (eng::Transform* child : root->children()) eng::GameObject::Destroy(&child->gameObject());
    if (thanksList) {
        FillThanks();
        return;
    }
    eng::Ref<GameControl> owner(&gc_);
    eng::World::Current().assets().LoadDataAsync(kAsset, [this, owner](eng::JsonPtr data) {
        // Must come before any use of this, which is reached through the GameControl and may not
        // outlive it.
        if (!owner.get()) return;
        // Missing data or a non-object leaves the list without a value; FillThanks then logs it,
        // and the next opening tries the load again.
        if (data) thanksList = ThanksNames::FromJson(*data);
        FillThanks();
    });
}

void ThanksList::FillThanks() {
    if (!thanksList) {
        eng::Log::Error("ThanksList is Null");
        return;
    }
    // Kept by value: the server's list may replace a tier while rows are on their way.
    const ThanksNames names = *thanksList;
    for (const auto* tier : {&names.SurperList, &names.AdvancedList, &names.TopList, &names.NormalList})
        for (const std::string& name : *tier) AddThanksItem(name);
}

void ThanksList::AddThanksItem(const std::string& name) {
    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->ThanksRoot.get() : nullptr;
    if (!root) return;
    eng::Ref<GameControl> owner(&gc_);
    const int generation = generation_;
    eng::World::Current().assets().InstantiateAsync(
        kItem, root->position(), root->rotation(), root, [this, owner, generation, name](eng::GameObject* row) {
            if (!row) return;
            if (!owner.get() || generation != generation_) {
                eng::GameObject::Destroy(row);
                return;
            }
            // Rows are placed by arrival: the first at y 210, the next at 170, then 130. Since the
            // count rises only here, a row that fails to load leaves no gap.
            if (auto* rect = row->GetComponent<eng::RectTransform>())
                rect->set_anchoredPosition({0, kFirstRowY - kRowHeight * static_cast<float>(rows_)});
            ++rows_;
            if (auto* text = row->GetComponentInChildren<eng::Text>(true)) text->set_text(name);
        });
}

void ThanksList::GetOnlineThanksListWait() {
    // The request object is shared and can outlive this list, so the callback holds a checked
    // reference to the owner instead of this. It is set before the wait begins, so the answer
    // finds it in place.
    GetThanksListRequest::Instance().onThanksList = [owner = eng::Ref<GameControl>(&gc_)](const std::vector<std::string>& names) {
        if (GameControl* gc = owner.get()) gc->thanks().OnOnlineThanksList(names);
    };
    ServerConnection::WaitForOthersToConnect(gc_, kWaitName, [] { GetThanksListRequest::Instance().SendRequest(); });
}

void ThanksList::OnOnlineThanksList(const std::vector<std::string>& names) {
    if (!thanksList) thanksList = ThanksNames{};
    thanksList->NormalList = ServerText::PlainNames(names);
    ShowThanks();
}
