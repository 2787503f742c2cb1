#pragma once
// One-page prompts shown the first time the player reaches a screen, each
// remembered by a flag of the settings' FirstGuide record so that it shows once
// per installation: "FirstTips" (the level map), "FirstPackageTips" (the
// backpack) and "FirstDepressiveTips" (a depressive mood).
#include <functional>
#include <string>

struct FirstGuide;

struct FirstTimeTips {
    using Flag = int FirstGuide::*;

    // While the flag is 0, places the prompt under the panel manager's top tip
    // root. Its first button plays the click sound, removes the prompt, sets the
    // flag, saves the guide flags and then runs afterClose.
    static void ShowPrompt(const std::string& prompt, Flag flag,
                           std::function<void()> afterClose = {});

    static void ShowFirstTips(std::function<void()> afterClose);
    static void ShowFirstPackageTips();
    static void ShowFirstDepressiveTips();
};
