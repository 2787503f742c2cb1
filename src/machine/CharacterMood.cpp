#include "machine/CharacterMood.h"

#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "engine/platform/WallClock.h"

void CharacterMood::SetMood(Mood mood) { SetMood(static_cast<int>(mood)); }

void CharacterMood::SetMood(int mood) {
    GameData& data = GameData::Get();
    if (CharacterInfo* c = data.CurrentCharacter()) c->Mood = mood;
    data.LastMoodTime = eng::WallClock::Now();
    if (auto* save = SaveLoadManager::Instance()) save->SaveLastMoodTime();
}

void CharacterMood::CheckMoodDecay() {
    GameData& data = GameData::Get();
    CharacterInfo* c = data.CurrentCharacter();
    if (!c || c->Mood != static_cast<int>(Mood::Happy)) return;
    const eng::DateTime now = eng::WallClock::Now();
    const eng::TimeSpan span = eng::TimeSpan::FromMinutes(kHappyMinutes);
    if (now - data.LastMoodTime > span || data.LastMoodTime - span > now) SetMood(Mood::Normal);
}
