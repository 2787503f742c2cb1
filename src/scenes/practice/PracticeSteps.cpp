/*
 * Holds the course's rules apart from its scene: a fixed table read by step index, and two
 * functions that keep no state of their own.
 */
#include "scenes/practice/PracticeSteps.h"

const std::array<PracticeStep, kPracticeStepCount>& PracticeSteps() {
    using B = PracticeButtons;
    using S = PracticeStart;
    // Row 0 belongs to the stage numbered 1, since the course indexes with its zero-based
    // stepIndex.
    static const std::array<PracticeStep, kPracticeStepCount> steps{{
        {"1. 踢中得分点", false, B::KickOnly, S::WaitResume},
        {"2. 跳起并踢中得分点", false, B::JumpAndKick, S::WaitResume},
        {"3. 踢中得分点", true, B::KickOnly, S::WaitResume},
        {"4. 跳起并踢中得分点", true, B::JumpAndKick, S::WaitResume},
        {"5. 用罐子踢中得分点", false, B::KickOnly, S::NoDrink},
        {"6. 用罐子踢中得分点", true, B::KickOnly, S::NoDrink},
        {"7. 跳过间隙", true, B::JumpOnly, S::WaitResume},
        {"8. 用罐子踢中炸弹", false, B::KickOnly, S::NoDrink},
        {"9. 用罐子踢中炸弹", true, B::KickOnly, S::NoDrink},
        {"10. 用罐子踢中炸弹并跳过间隙", true, B::JumpAndKick, S::NoDrink},
    }};
    return steps;
}

ShownButtons ButtonsFor(PracticeButtons buttons, bool swapped) {
    switch (buttons) {
        // With swapped controls KickOnly gives {true, false}: JumpBtn stays, because it is the one
        // that kicks.
        case PracticeButtons::KickOnly: return {swapped, !swapped};
        case PracticeButtons::JumpOnly: return {!swapped, swapped};
        case PracticeButtons::JumpAndKick: break;
    }
    return {true, true};
}

bool EndAttempt(GameState& state) {
    if (state != GameState::Playing) return false;
    state = GameState::End;
    return true;
}
