/*
 * Keeps the daily gift counter and paints the cola collection, both from GameSettings. The counter
 * is tied to a stored date and starts again when that date is not today. Gifts themselves go into
 * the backpack as pack items, while the collection maps each cola id to a cell under a UI root.
 */
#include "economy/DailyGift.h"

#include "ui/ChildParts.h"
#include "data/GameSettings.h"
#include "data/ItemId.h"
#include "data/SaveLoadManager.h"
#include "data/TextColors.h"
#include "economy/Backpack.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/platform/WallClock.h"
#include "ui/UIManager.h"

bool DailyGift::IsSameDay(eng::DateTime a, eng::DateTime b) { return a.Date() == b.Date(); }

void DailyGift::RefreshDailyGiftButton() {
    GameSettings& s = GameSettings::Get();
    const eng::DateTime today = eng::WallClock::Today();
    // The new date is stored along with the zeroed counter, so later calls on the same day leave
    // the count alone.
    if (!IsSameDay(s.LastAddGamePlayDate, today)) {
        s.LastAddGamePlayDate = today;
        GameSettings::SaveLastAddGamePlayDate();
        s.EveryDayGift = 0;
        GameSettings::SaveAdCounters();
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // With 3 gifts used the button shows 2; at 5 it hides and its text is left untouched.
    const bool left = s.EveryDayGift < kDailyLimit;
    ui->EveryDayGiftBtn.SetActive(left);
    if (!left) return;
    uichild::SetText(ui->EveryDayGiftBtn.gameObject(), "Canvas/Image/Text", std::to_string(kDailyLimit - s.EveryDayGift));
}

void DailyGift::GiveDailyGift(int count) {
    if (UIManager* ui = UIManager::Instance())
        ui->ShowTips("获得 " + TextColors::ColorText("每日礼包", TextColors::Get().Red) + " " + std::to_string(count) + "个！");
    backpack_.AddToBackpackById(4000003, count);
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SavePackageItems();
}

// Iced 1, sugar 2, grade 1, flavour 4 gives 90 + 60 + 10 + 4 = 164; the largest digits used below
// give 179.
int DailyGift::CollectionCell(int colaId) {
    return ItemId::IceDigit(colaId) * 90 + ItemId::SugarDigit(colaId) * 30 + ItemId::GradeDigit(colaId) * 10 +
           ItemId::FlavourDigit(colaId);
}

void DailyGift::RefreshColaCollection() {
    const auto& made = GameSettings::Get().CokeCollection;
    UIManager* ui = UIManager::Instance();
    eng::Transform* root = ui ? ui->CokeCollectionRoot.get() : nullptr;
    if (made.empty() || !root) return;
    for (int iced = 0; iced <= 1; ++iced)
        for (int sugar = 0; sugar <= 2; ++sugar)
            for (int grade = 0; grade <= 2; ++grade)
                for (int flavour = 0; flavour <= 9; ++flavour) {
                    // The first and last arguments stay 0, so a made cola whose id differs there
                    // marks no cell.
                    const int id = ItemId::MakeColaId(0, iced, sugar, flavour, grade, 0);
                    if (!made.contains(id)) continue;
                    const int cell = CollectionCell(id);
                    // A root with fewer than 180 children skips the cells it lacks.
                    if (cell >= static_cast<int>(root->childCount())) continue;
                    eng::GameObject& child = root->GetChild(cell)->gameObject();
                    if (auto* image = child.GetComponent<eng::Image>()) image->set_color(TextColors::Get().Red);
                    eng::Log::Info(child.name());
                }
}

void DailyGift::OpenColaCollection() {
    RefreshColaCollection();
    if (UIManager* ui = UIManager::Instance()) ui->ShowPanel(ui->CokeCollectionPanel, false);
}
