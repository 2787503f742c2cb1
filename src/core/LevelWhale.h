#pragma once
// The whale that a level scene may hold for its second half. The level flow
// knows only this face: the goal stops it, the hearts running out fail it, and
// the play buttons steer it. The whale component registers itself when it
// wakes and reads as none once it is destroyed.
#include "core/LevelHook.h"

class LevelWhale : public LevelHook<LevelWhale> {
public:
    virtual ~LevelWhale() = default;
    // Held up (the kick button) and held down (the jump button).
    virtual void SetUpHeld(bool held) = 0;
    virtual void SetDownHeld(bool held) = 0;
    // Stops swimming, its animation and its sounds.
    virtual void StopWhale() = 0;
    // The run failed (only while Playing).
    virtual void WhaleFail() = 0;
    // The can rode along in the bubble that started the whale half.
    virtual bool CanCameAlong() const = 0;
};
