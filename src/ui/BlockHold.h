#pragma once
// One raise of the panel manager's input blocker, lowered at most once: by
// Release or, at the latest, when the hold is destroyed. Panel tweens, message
// boxes and waits hold one and release it however they end, also when the
// routine that holds it is stopped with its object.
#include <memory>

#include "engine/core/Object.h"

class UIManager;

class BlockHold {
public:
    // Raises the blocker of ui and returns the hold.
    static std::shared_ptr<BlockHold> Raise(UIManager& ui);
    ~BlockHold() { Release(); }
    BlockHold(const BlockHold&) = delete;
    BlockHold& operator=(const BlockHold&) = delete;
    // Lowers the blocker once; later calls, or a manager that is gone, do nothing.
    void Release();

private:
    explicit BlockHold(UIManager& ui);
    eng::Ref<UIManager> ui_;
    bool held_ = true;
};
