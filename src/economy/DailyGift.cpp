#include "economy/DailyGift.h"

#include "ui/ChildParts.h"
#include "data/GameSettings.h"
#include "engine/platform/WallClock.h"
#include "ui/UIManager.h"

bool DailyGift::IsSameDay(eng::DateTime a, eng::DateTime b) { return a.Date() == b.Date(); }

void DailyGift::RefreshDailyGiftButton() {
    GameSettings& s = GameSettings::Get();
    const eng::DateTime today = eng::WallClock::Today();
    if (!IsSameDay(s.LastAddGamePlayDate, today)) {
        s.LastAddGamePlayDate = today;
        GameSettings::SaveLastAddGamePlayDate();
        s.EveryDayGift = 0;
        GameSettings::SaveAdCounters();
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const bool left = s.EveryDayGift < kDailyLimit;
    ui->EveryDayGiftBtn.SetActive(left);
    if (!left) return;
    uichild::SetText(ui->EveryDayGiftBtn.gameObject(), "Canvas/Image/Text", std::to_string(kDailyLimit - s.EveryDayGift));
}
