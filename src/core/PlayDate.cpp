/*
 * Sends the play date through a shared request and applies the answer to the settings and the
 * daily gift. The answer handler is installed before the wait for a connection begins, so it is in
 * place whenever the request goes out.
 */
#include "core/PlayDate.h"

#include "core/GameControl.h"
#include "data/GameSettings.h"
#include "economy/DailyGift.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "net/ServerConnection.h"
#include "net/ServiceRequests.h"

namespace {

// Takes the first three numbers in order; a missing list or a shorter one gives no date.
std::optional<eng::DateTime> ReadDate(const std::optional<std::vector<int>>& date) {
    if (!date || date->size() < 3) return std::nullopt;
    return eng::DateTime::TryCreate((*date)[0], (*date)[1], (*date)[2]);
}

}  // namespace

void PlayDate::AddGamePlayDateWait() {
    // The request is shared and can outlive the controller, so the handler holds a reference it
    // can test, not this.
    AddGamePlayDateRequest::Instance().onAnswer = [owner = eng::Ref<GameControl>(&gc_)](
                                                      ReturnCode code, std::optional<std::vector<int>> date,
                                                      std::optional<bool> newDay) {
        if (GameControl* gc = owner.get()) gc->playDate().OnAnswer(code, date, newDay);
    };
    ServerConnection::WaitForOthersToConnect(gc_, kWaitName, [] { AddGamePlayDateRequest::Instance().SendRequest(); });
}

void PlayDate::OnAnswer(ReturnCode code, const std::optional<std::vector<int>>& date, std::optional<bool> newDay) {
    GameSettings& s = GameSettings::Get();
    if (code == ReturnCode::Other) {
        s.LastAddGamePlayDate = eng::WallClock::Now();
    } else if (const auto served = ReadDate(date)) {
        // Tested before the stored date is overwritten below: MinValue means no date was recorded
        // yet, so the first answer gives no gift. A missing newDay counts as false.
        if (code == ReturnCode::Success && s.LastAddGamePlayDate != eng::DateTime::MinValue() && newDay.value_or(false))
            gc_.dailyGift().GiveDailyGift(1);
        s.LastAddGamePlayDate = *served;
    } else {
        eng::Log::Warning("游戏日期: 服务器的回答没有可读的日期，保留原日期");
    }
    GameSettings::SaveLastAddGamePlayDate();
}
