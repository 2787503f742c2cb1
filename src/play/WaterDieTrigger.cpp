/*
 * Runs the base death zone's Enter and, when that call turns a living player into a dead one,
 * raises and saves a count of water deaths.
 */
#include "play/WaterDieTrigger.h"

#include "core/GameControl.h"
#include "data/GameSettings.h"
#include "engine/math/Saturate.h"
#include "play/GameSound.h"

void WaterDieTrigger::Start() {
    if (GameSound* s = GameSound::Instance()) hitSound = s->fallInWaterSound;
}

void WaterDieTrigger::OnTriggerEnter(eng::Collider& other) {
    // Taken before Enter, so that a touch by an already dead player adds nothing.
    wasPlayerAlive = !isPlayerDead;
    Enter(other);
    if (!wasPlayerAlive || !isPlayerDead) return;
    GameSettings& settings = GameSettings::Get();
    settings.WaterDieCount = eng::AddClamped(settings.WaterDieCount, 1);
    if (GameControl* gc = GameControl::Instance()) {
        // At a count of 10 both 39 and 40 are reported, and again at later deaths.
        if (settings.WaterDieCount >= 3) gc->CheckTasks(39);
        if (settings.WaterDieCount >= 10) gc->CheckTasks(40);
        if (settings.WaterDieCount >= 20) gc->CheckTasks(41);
    }
    GameSettings::SaveWaterDieCount();
}
