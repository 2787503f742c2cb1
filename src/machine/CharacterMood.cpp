/*
 * Keeps the current character's mood in GameData and shows it as a face and a name. Mood changes
 * here go through SetMood, so the decay check measures from the last call, even one that set the
 * same mood again.
 */
#include "machine/CharacterMood.h"

#include <iterator>

#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "engine/platform/WallClock.h"
#include "ui/UIManager.h"

namespace {
struct MoodLook {
    const char* sprite;
    const char* text;
};
// Indexed by the mood's number, so the order must follow the Mood values.
constexpr MoodLook kLooks[] = {{"Mood_Normal", "（正常）"},
                               {"Mood_Happy", "（高兴）"},
                               {"Mood_Ill", "（生病）"},
                               {"Mood_Depressive", "（抑郁）"},
                               {"Mood_Schizophrenia", "（精神分裂）"}};
}  // namespace

void CharacterMood::SetMood(Mood mood) { SetMood(static_cast<int>(mood)); }

void CharacterMood::SetMood(int mood) {
    GameData& data = GameData::Get();
    // Without a character only the time is stamped and saved.
    if (CharacterInfo* c = data.CurrentCharacter()) c->Mood = mood;
    data.LastMoodTime = eng::WallClock::Now();
    if (auto* save = SaveLoadManager::Instance()) save->SaveLastMoodTime();
}

Mood CharacterMood::CurrentMood() const {
    const CharacterInfo* c = GameData::Get().CurrentCharacter();
    return c ? static_cast<Mood>(c->Mood) : Mood::Normal;
}

void CharacterMood::CheckMoodDecay() {
    GameData& data = GameData::Get();
    CharacterInfo* c = data.CurrentCharacter();
    if (!c || c->Mood != static_cast<int>(Mood::Happy)) return;
    const eng::DateTime now = eng::WallClock::Now();
    const eng::TimeSpan span = eng::TimeSpan::FromMinutes(kHappyMinutes);
    // Exactly ten minutes still counts as happy. The second test needs the stamp more than ten
    // minutes ahead: set at 12:00, a clock at 11:45 ends the mood, one at 11:55 does not.
    if (now - data.LastMoodTime > span || data.LastMoodTime - span > now) SetMood(Mood::Normal);
}

namespace {
void Show(UIManager& ui, eng::Image* face, UiRef<eng::Text>& name, Mood mood) {
    const int i = static_cast<int>(mood);
    // The mood is stored as a plain int, so a value outside the table can arrive here and must not
    // index it.
    const bool known = i >= 0 && i < static_cast<int>(std::size(kLooks));
    ui.SetSprite("UI", face, known ? kLooks[i].sprite : kLooks[0].sprite);
    name.Do([&](eng::Text& t) { t.set_text(known ? kLooks[i].text : ""); });
}
}  // namespace

void CharacterMood::ShowPlayMood(Mood mood) const {
    if (UIManager* ui = UIManager::Instance()) Show(*ui, ui->GamingMoodImage.get(), ui->GamingMoodText, mood);
}

void CharacterMood::ShowMood(Mood mood) const {
    if (UIManager* ui = UIManager::Instance()) Show(*ui, ui->MoodImage.get(), ui->MoodText, mood);
}
