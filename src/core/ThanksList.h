#pragma once
// The thanks panel: the game's supporters in four tiers, from the data asset
// "ThanksList" (loaded on the first opening, kept for the run), with the server's
// list, when asked for, replacing the normal tier. Names show as plain text.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class GameControl;

struct ThanksNames {
    std::vector<std::string> SurperList, TopList, AdvancedList, NormalList;
    // None when the asset is no object; a tier that is no list of texts is empty.
    static std::optional<ThanksNames> FromJson(const nlohmann::json& j);
};

class ThanksList {
public:
    static constexpr const char* kAsset = "ThanksList";
    static constexpr const char* kItem = "ThanksItem";
    static constexpr float kRowHeight = 40;
    static constexpr float kFirstRowY = 210;  // the top row, inside the top edge of ThanksRoot
    static constexpr const char* kWaitName = "GetOnlineThanksListWait";

    explicit ThanksList(GameControl& gc) : gc_(gc) {}

    std::optional<ThanksNames> thanksList;

    void OnThanksBtnClick();
    void ShowThanks();
    void FillThanks();
    void AddThanksItem(const std::string& name);
    // Waits up to 5 s for a connected peer (opening none), then asks for the
    // server's list; its names replace the normal tier and the panel refills.
    void GetOnlineThanksListWait();
    void OnOnlineThanksList(const std::vector<std::string>& names);

private:
    GameControl& gc_;
    int generation_ = 0;  // rows of an earlier opening that arrive late are dropped
    int rows_ = 0;
};
