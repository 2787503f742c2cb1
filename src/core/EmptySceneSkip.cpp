/*
 * Calls NextLevel on the GameControl as soon as it wakes, and does nothing when there is none.
 */
#include "core/EmptySceneSkip.h"

#include "core/GameControl.h"

void EmptySceneSkip::Awake() {
    if (GameControl* gc = GameControl::Instance()) gc->NextLevel();
}
