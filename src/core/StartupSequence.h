#pragma once
// The start of the game, run once when the controller starts: texts, screen,
// network check, settings, the save check (which may stop everything with a
// question), the first-login-of-the-day rules, the want and the daily gift,
// and at the end the binding of the panel events.
#include <string>

struct SaveCheck;
class GameControl;
class SaveLoadManager;

class StartupSequence {
public:
    explicit StartupSequence(GameControl& gc) : gc_(gc) {}

    void Run();
    // True when the start went all the way; false while a save question holds it.
    bool completed() const { return completed_; }

    // The day rules, after the save is loaded.
    void ApplyFirstLoginRules();
    // An open wish gets ten minutes from now; the want is saved.
    void RefreshWant();

private:
    void ShowAboutTexts();
    void InstallSettingsHooks();
    // The saved hair colour onto the models; the colour picker changes it from now on.
    void ApplyPlayerColor();
    // False when the save needs the player's answer first.
    bool CheckSaveFile();
    void AskToClearSave(const SaveCheck& check);
    void AskAboutDamagedSave(const SaveCheck& check);
    // No save but a good backup: restore it, or (close) a new game that keeps it aside.
    void AskAboutBackup(const SaveCheck& check);
    // Runs the player's answer and quits after saying how it went: done, or
    // what failed and why, with the save left as it was.
    void AnswerWith(bool (SaveLoadManager::*action)(), const char* done, const char* failed);
    // Shows the closing message; both its buttons quit.
    void QuitAfterMessage(std::string text);

    GameControl& gc_;
    bool completed_ = false;
};
