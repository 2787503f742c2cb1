#pragma once
// The chess scene's one manager. The player bets coins, then plays 18 rounds
// against the machine on the board of ChessBoard: in each round both sides
// place one piece (or pass without a legal cell), and at the start of every
// new round all pieces change owner. More pieces after the last round win;
// on a draw the first mover loses; a win pays twice the bet. The first mover
// is drawn when the scene starts and alternates between the games of a visit.
//
// The turns are five steps invoked by name after their delays (WaitPlayerStep,
// PlayerStepCompleted, MachineStep, MachineStepComplete, NextStep); exactly one
// is pending at a time, and all of them, with the big messages, die with the
// scene or with a new game. The game's record goes to "ChessData".
//
// Authored, under the manager's object and found by name when it wakes (a
// missing one logs "<name> is null" and its uses do nothing): the texts
// "StepText", "SelfValue", "TipsText", "OtherValue", "SelfFirst", "OtherFirst",
// "GambleValue"; the buttons "ChessReplayBtn" (inside a group the tutorial
// hides), "CloseChessSceneBtn", "TutorialBtn", "TutorialPageDownBtn",
// "TutorialPageUpBtn", "TutorialCompleteBtn", "GambleConfirmBtn"; the cells'
// parent "ChessUIRoot"; "BigTips" with a text child; the tutorial
// "ChessTutorial" with "Page_0" to "Page_2"; the board "WorldCanvas"; the bet
// panel "Gamble" with its slider "GambleSlider". Field: canTouchStepColor.
// The cells come from the template "UI/Chess", named "0" to "35" under
// ChessUIRoot, column x from the left and row y from the top.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "scenes/chess/ChessBoard.h"
#include "scenes/chess/ChessTouchUI.h"
#include "ui/UiRef.h"

struct ChessResult;

class ChessSceneManager : public eng::Component, public eng::SceneSingleton<ChessSceneManager> {
public:
    using eng::SceneSingleton<ChessSceneManager>::Instance;

    static constexpr int lineCount = ChessBoard::lineCount;
    static constexpr const char* kCellTemplate = "UI/Chess";
    static constexpr int kMaxBet = 1000;
    static constexpr int kDefaultBet = 100;

    // ---- the scene's objects ----
    UiRef<eng::Text> StepText{"StepText"}, SelfValue{"SelfValue"}, TipsText{"TipsText"}, OtherValue{"OtherValue"},
        SelfFirst{"SelfFirst"}, OtherFirst{"OtherFirst"}, GambleValue{"GambleValue"};
    UiRef<eng::Button> ChessReplayBtn{"ChessReplayBtn"}, CloseChessSceneBtn{"CloseChessSceneBtn"},
        TutorialBtn{"TutorialBtn"}, TutorialPageDownBtn{"TutorialPageDownBtn"},
        TutorialPageUpBtn{"TutorialPageUpBtn"}, TutorialCompleteBtn{"TutorialCompleteBtn"},
        GambleConfirmBtn{"GambleConfirmBtn"};
    UiRef<eng::Transform> ChessUIRoot{"ChessUIRoot"};
    UiRef<eng::GameObject> BigTips{"BigTips"}, Tutorial{"ChessTutorial"}, WorldCanvas{"WorldCanvas"},
        Gamble{"Gamble"};
    UiRef<eng::Slider> GambleSlider{"GambleSlider"};

    // ---- the game ----
    eng::Color canTouchStepColor{0.6f, 1, 0.6f, 1};
    ChessBoard chessValue;
    std::vector<eng::Ref<ChessTouchUI>> chessUI;        // all cells, cell number order
    std::vector<eng::Ref<ChessTouchUI>> UnusedChessUI;  // the cells not yet played, same order
    int curRound = 1;
    bool playerFirst = false;  // during a game: the player moved first
    int selfCount = 0;
    int otherCount = 0;
    int gambleCoins = 0;  // the running game's bet
    bool canPlayerStep = false;
    bool gameOver = false;
    int canTouchCount = 0;  // cells the player could take, counted as the player's turn begins
    static constexpr int roundCount = ChessBoard::roundCount;
    int tutorialPage = 0;

    // The events every cell answers.
    eng::UiEvent<> OnAllChange, OnReplay, OnWaitPlayerStep, OnPlayerStepEnd;

    void Load(const nlohmann::json& data, eng::LoadContext& ctx) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True once the 36 cells are made.
    bool boardBuilt() const { return boardBuilt_; }
    ChessTouchUI* CellAt(int x, int y) const;
    // A cell has been played: it leaves UnusedChessUI for the rest of the game.
    void TakeFromUnused(const ChessTouchUI* cell);

    // ---- the steps ----
    void WaitPlayerStep();
    void PlayerStepCompleted();
    void MachineStep();
    void MachineStepComplete();
    void NextStep();

    // ---- the buttons ----
    void OnGambleConfirm();
    void OnGambleValueChanged(float value);
    void OnReplayClick();
    void OnCloseClick();
    void OpenTutorial();
    void TutorialPageUp();
    void TutorialPageDown();
    void CloseTutorial();

    void BeginGame();
    // The machine's cell, or none when it passes.
    ChessTouchUI* MachineChooseCell();
    bool IsExposedCell(int x, int y, int colour) const { return chessValue.IsExposedCell(x, y, colour); }
    void CountPieces();
    void EndGame();
    void ResetGame();
    void ShowTutorialPage();
    // Shows the text for the seconds, then hides it and runs then.
    void ShowBigTips(std::string text, float seconds, std::function<void()> then = {});

private:
    void FindObjects();
    // Back to the hub (the game's way back from a side scene).
    void LeaveScene();
    void BindButtons();
    void InvokeStep(const char* name, float delay, void (ChessSceneManager::*step)());
    void ShowResultMessages(const ChessResult& result, size_t from);
    void PlaceCells(eng::GameObject& cellTemplate);
    void SetRemainingRounds();
    eng::Routine LoadBoard();
    eng::Routine BigTipsFor(std::string text, float seconds, std::function<void()> then, int serial);
    // A confirm or close action of a message box that does nothing once the scene is gone.
    std::function<void()> WhileHere(void (ChessSceneManager::*action)());

    bool boardBuilt_ = false;
    bool templateLoaded_ = false;
    eng::Ref<eng::GameObject> chessTemplate_;
    int bigTipsSerial_ = 0;
};
