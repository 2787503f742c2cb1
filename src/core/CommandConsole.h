#pragma once
// The hidden command field "CommandInput". Texts that start with "/" are typed
// commands: a few for everybody (restore the backup, resolution, frame rate,
// vertical sync, show the support key), the rest only in developer mode, which
// the developer-mode command (the build setting COLAKICK_GM_COMMAND) switches
// on for the run. Any other text is an enciphered support command (SupportKey).
//
// Typed commands ignore bad input silently; support commands answer every
// failure with a message and change nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameControl;

class CommandConsole {
public:
    using Action = std::function<void()>;
    // Shows a message box that stays until closed; the game points it at the panel manager.
    using MessageSink = std::function<void(const std::string& text, Action confirm, Action close)>;

    explicit CommandConsole(GameControl& gc);

    bool gmMode = false;
    MessageSink ShowMessage;

    // Blanks, tabs and line breaks anywhere are dropped; then "/" runs a typed
    // command and anything else a support command.
    void HandleCommandInput(std::string_view text);
    void RunCommand(const std::string& text);
    void RunSupportCommand(const std::string& text);

    static std::string_view DeveloperCommand();
    static std::string Clean(std::string_view text);

private:
    // The commands of developer mode; any other text does nothing.
    void RunDeveloperCommand(const std::string& text);
    void AskRestoreFromBackup();
    void ShowSupportKey();
    void UnlockLevel(int id);
    // The answer and whether the key is used up.
    struct Outcome {
        std::string message;
        bool newKey = false;
    };
    Outcome SupportItem(const std::vector<std::string>& pieces);
    Outcome SupportCoins(const std::vector<std::string>& pieces);
    Outcome SupportGrowth(const std::vector<std::string>& pieces);
    void Say(const std::string& text, Action confirm = {}, Action close = {});

    GameControl& gc_;
};
