// The chess side game played through its buttons, headless, with its delays
// run: the bet, a whole game by clicking legal cells, the result with the coins
// and the record in the save, a replay with the other first mover, and the way
// back to the hub; also a refused bet, leaving early, the tutorial, a missing
// cell template and the clicks that must do nothing.
#include <algorithm>
#include <string>

#include "scenes/chess/ChessResult.h"
#include "scenes/chess/ChessSceneManager.h"
#include "support/AssetsWithout.h"
#include "support/GameFixture.h"

namespace {

// The helpers click the same buttons a player would, and the tests then read the manager's own
// fields. EnterChess, Bet and PlayToTheEnd use ASSERT macros, which return only from the helper
// itself: a test goes on after a helper has failed, so the first failure in its output is the one
// to read.
class ChessTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        // The expected amounts are reckoned from these 500 unless a test sets its own: a bet of
        // 200 leaves 300, a bet of 100 leaves 400.
        character().Coins = 500;
    }

    // Looked up on each call, because leaving the scene ends the instance and entering again
    // brings another. It dereferences without a check, so call it only after EnterChess.
    ChessSceneManager& chess() { return *ChessSceneManager::Instance(); }
    // The number in the path is also the index into chessUI, which lets a test click CellPath(i)
    // and read chessUI[i].
    static std::string CellPath(int i) { return "ChessCanvas/WorldCanvas/ChessUIRoot/" + std::to_string(i); }

    // From the hub into the scene, until its loading screen is gone.
    void EnterChess() {
        ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && !UIManager::IsTouchBlocked(); }, 5));
        ASSERT_TRUE(Click("ChessBtn"));
        ASSERT_TRUE(WaitForScene("ChessScene"));
        // Waits for the instance as well as the loading screen, since the helpers below
        // dereference it.
        ASSERT_TRUE(RunUntil([this] { return !ui().IsLoading() && ChessSceneManager::Instance(); }, 5));
        Run(0.2f);
    }
    void Bet(float coins) {
        // The slider goes first because the confirm button takes its amount from it: 200 here ends
        // up as 200 in gambleCoins.
        ASSERT_TRUE(eng::UiDriver::SetSlider("ChessCanvas/Gamble/GambleSlider", coins));
        ASSERT_TRUE(Click("GambleConfirmBtn", 0.1f));
    }
    int LegalCell() {
        // Scans upward from 0 and so returns the lowest legal index; -1 means the player can go
        // nowhere.
        for (int i = 0; i < ChessBoard::cellCount; ++i)
            if (chess().chessUI[i]->IsLegalMove(ChessBoard::kPlayer)) return i;
        return -1;
    }
    // The player's side: the first legal cell whenever the player may move, until the game ends.
    void PlayToTheEnd() {
        // The 40 only keeps a stuck game from looping for good; it lies well above the 17 rounds
        // shown at the start. The assertion after the loop tells a finished game from one that ran
        // out of turns.
        for (int turn = 0; turn < 40 && !chess().gameOver; ++turn) {
            // Waits for either flag, as the game may end on the machine's step and then the
            // player's turn never comes. The check that follows keeps the helper from looking for
            // a cell on a finished board.
            ASSERT_TRUE(RunUntil([this] { return chess().canPlayerStep || chess().gameOver; }, 10));
            if (chess().gameOver) break;
            // In the last round the text already reads 0 left while the player still has a move to
            // make.
            if (chess().curRound == ChessBoard::roundCount) {
                EXPECT_EQ(TextOf(chess().StepText), "剩余回合：0");
            }
            const int cell = LegalCell();
            ASSERT_GE(cell, 0) << "the player's turn began with a legal cell";
            ASSERT_TRUE(Click(CellPath(cell), 0.05f));
            // The click must close the turn at once, or the next pass of the loop would place a
            // second piece before the machine has answered.
            EXPECT_FALSE(chess().canPlayerStep);
        }
        ASSERT_TRUE(chess().gameOver);
    }
};

}  // namespace

TEST_F(ChessTest, ABetAGameItsResultAReplayAndBackToTheHub) {
    EnterChess();
    EXPECT_EQ(TextOf(chess().TipsText), "等待开局");
    EXPECT_EQ(TextOf(chess().StepText), "正在下注");
    EXPECT_FALSE(Active("WorldCanvas"));

    Bet(200);
    EXPECT_EQ(TextOf(chess().GambleValue), "200");
    EXPECT_EQ(character().Coins, 300);
    EXPECT_EQ(chess().gambleCoins, 200);
    EXPECT_TRUE(Active("WorldCanvas"));
    EXPECT_FALSE(Active("Gamble"));
    EXPECT_EQ(TextOf(chess().StepText), "剩余回合：17");
    // Kept in a local because the replay changes playerFirst, and the two games are compared
    // further down. Who opens is not fixed here, so the texts and images expected next follow this
    // value.
    const bool firstGamePlayerFirst = chess().playerFirst;
    EXPECT_EQ(TextOf(chess().TipsText), firstGamePlayerFirst ? "己方先手" : "对方先手");
    EXPECT_TRUE(Active(firstGamePlayerFirst ? "SelfFirst" : "OtherFirst"));
    EXPECT_TRUE(eng::Log::Contains("统计: Chess Start"));

    PlayToTheEnd();
    const ChessSceneManager& m = chess();
    // A cell that leaves the unused list belongs to one side or the other: with 3 cells unused the
    // two counts must add up to cellCount - 3.
    EXPECT_EQ(m.selfCount + m.otherCount, static_cast<int>(ChessBoard::cellCount - m.UnusedChessUI.size()));
    // The outcome depends on how the game went, so the expectation is worked out from the final
    // counts, the first mover and the bet of 200 instead of being written down.
    const ChessResult expected = ChessResult::Decide(m.selfCount, m.otherCount, m.playerFirst, 200);
    EXPECT_EQ(TextOf(m.TipsText), expected.tipsText);
    // The bet was taken at the start, so the pay is added to 300, not to 500.
    EXPECT_EQ(character().Coins, 300 + expected.coins) << "a win is paid as the game ends";
    EXPECT_TRUE(eng::Log::Contains(expected.won ? "统计: Chess Win" : "统计: Chess Fail"));
    ASSERT_TRUE(RunUntil([] { return Active("ChessReplayBtn"); }, 6));
    // One game started, then the win and the loss, then the number read below as Wins: a won game
    // gives 1, 1, 0, 1 and a lost one 1, 0, 1, 0.
    ChessRecord afterFirst = {1, expected.won ? 1 : 0, expected.won ? 0 : 1, expected.won ? 1 : 0};
    EXPECT_EQ(GameData::Get().Chess, afterFirst);

    ASSERT_TRUE(Click("ChessReplayBtn"));
    EXPECT_TRUE(Active("Gamble"));
    EXPECT_EQ(TextOf(chess().TipsText), "等待开局");
    EXPECT_EQ(TextOf(chess().SelfValue), "己方：0");
    EXPECT_EQ(chess().UnusedChessUI.size(), size_t{ChessBoard::cellCount});
    // A bet of 0 is accepted and starts a game, but leaves no coins at stake, which matters for
    // leaving at the end.
    Bet(0);
    EXPECT_NE(chess().playerFirst, firstGamePlayerFirst) << "the first mover alternates";
    // Runs only when the player opened the first game, since the machine then opens this one.
    if (!chess().playerFirst) {
        // The machine opens on the centre square; the player must take the diagonal cell.
        ASSERT_TRUE(RunUntil([this] { return chess().canPlayerStep; }, 5));
        EXPECT_EQ(chess().canTouchCount, 1);
        // The distance from begin() is the cell's index, which CellOf turns into x and y. The wait
        // above makes sure that the machine's piece is already down.
        const ChessCell taken = ChessBoard::CellOf(
            static_cast<int>(std::find_if(chess().chessUI.begin(), chess().chessUI.end(),
                                          [](const auto& c) { return c->value == ChessBoard::kMachine; }) -
                             chess().chessUI.begin()));
        EXPECT_TRUE(ChessBoard::IsCentre(taken.x, taken.y));
        const ChessCell only = ChessBoard::CellOf(LegalCell());
        // Both coordinates are mirrored across the centre: a piece on 2, 2 leaves 3, 3, and one on
        // 2, 3 leaves 3, 2.
        EXPECT_EQ(only, (ChessCell{5 - taken.x, 5 - taken.y}));
    }

    // Nothing was bet on this game: leaving needs no question.
    ASSERT_TRUE(Click("CloseChessSceneBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    // Read before the restart and compared after it, so the value must have come through the save.
    // Started is 2 because the game without a bet counts too, while leaving it adds no win.
    const int coins = character().Coins;
    Restart();
    EXPECT_EQ(character().Coins, coins);
    EXPECT_EQ(GameData::Get().Chess.Started, 2);
    EXPECT_EQ(GameData::Get().Chess.Wins, afterFirst.Wins);
}

TEST_F(ChessTest, ABetAboveTheCoinsIsRefusedAndNothingStarts) {
    // Replaces the fixture's 500, so that 1000 on the slider is more than the character owns.
    character().Coins = 50;
    EnterChess();
    Bet(1000);
    EXPECT_EQ(TipsText(), "金币不足！");
    EXPECT_EQ(character().Coins, 50);
    EXPECT_EQ(chess().gambleCoins, 0);
    EXPECT_EQ(GameData::Get().Chess.Started, 0);
    ASSERT_TRUE(Click("ConfirmBtn"));
    EXPECT_TRUE(Active("Gamble"));
    EXPECT_FALSE(Active("WorldCanvas"));
}

TEST_F(ChessTest, LeavingBeforeAnyBetRunsTheForcedAdvertCheckAndAPaidGameAsksFirst) {
    EnterChess();
    ASSERT_TRUE(Click("CloseChessSceneBtn"));
    EXPECT_TRUE(eng::Log::Contains("ForceAd Count:1"));
    ASSERT_TRUE(WaitForScene("MainScene"));

    EnterChess();
    Bet(100);
    ASSERT_TRUE(Click("CloseChessSceneBtn"));
    EXPECT_EQ(TipsText(), "确定要退出吗？已下注的金币不退回。");
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_EQ(character().Coins, 400) << "the bet is not refunded";
    // The second way out, with a bet paid, must not advance the count that the first one set to 1.
    EXPECT_FALSE(eng::Log::Contains("ForceAd Count:2"));
}

TEST_F(ChessTest, TheTutorialPagesForwardAndBackAndGivesTheScreenBack) {
    EnterChess();
    ASSERT_TRUE(Click("TutorialBtn"));
    auto shown = [](const std::string& page) { return Active("ChessCanvas/ChessTutorial/" + page); };
    EXPECT_TRUE(shown("Page_0"));
    EXPECT_FALSE(Active("ReplayGroup"));
    EXPECT_FALSE(Active("TutorialBtn"));
    EXPECT_FALSE(Active("CloseChessSceneBtn"));
    // The button back is hidden on the first of the three pages, as the button forward is on the
    // last.
    EXPECT_FALSE(Active("TutorialPageUpBtn"));
    ASSERT_TRUE(Click("TutorialPageDownBtn"));
    EXPECT_TRUE(shown("Page_1"));
    EXPECT_FALSE(shown("Page_0"));
    EXPECT_TRUE(Active("TutorialPageUpBtn"));
    ASSERT_TRUE(Click("TutorialPageDownBtn"));
    EXPECT_TRUE(shown("Page_2"));
    EXPECT_FALSE(Active("TutorialPageDownBtn"));
    ASSERT_TRUE(Click("TutorialPageUpBtn"));
    EXPECT_TRUE(shown("Page_1"));
    ASSERT_TRUE(Click("TutorialPageDownBtn"));
    ASSERT_TRUE(Click("TutorialCompleteBtn"));
    EXPECT_FALSE(Active("ChessTutorial"));
    EXPECT_TRUE(Active("ReplayGroup"));
    EXPECT_TRUE(Active("TutorialBtn"));
    EXPECT_TRUE(Active("CloseChessSceneBtn"));
}

TEST_F(ChessTest, AMissingCellTemplateSaysSoChargesNothingAndGoesBackToTheHub) {
    // Must stand before EnterChess, because the board's cells are built from the template on the
    // way into the scene.
    testsupport::AssetsWithout noCells({"templates/UI/Chess.json"});
    EnterChess();
    EXPECT_TRUE(eng::Log::Contains("UI/Chess"));
    EXPECT_EQ(TipsText(), "棋盘加载失败！");
    EXPECT_FALSE(chess().boardBuilt());
    chess().OnGambleConfirm();  // as a click behind the box would
    EXPECT_EQ(character().Coins, 500);
    EXPECT_EQ(chess().gambleCoins, 0);
    ASSERT_TRUE(Click("ConfirmBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    EXPECT_EQ(character().Coins, 500);
}

TEST_F(ChessTest, ClicksOutsideThePlayersTurnOnIllegalCellsOrUnderAMessageDoNothing) {
    EnterChess();
    Bet(10);
    ASSERT_TRUE(RunUntil([this] { return chess().canPlayerStep; }, 5));
    const int legal = LegalCell();
    // Counts up to the first cell the player may not take; the loop relies on there being one at
    // the start of a game.
    int illegal = 0;
    while (chess().chessUI[illegal]->IsLegalMove(ChessBoard::kPlayer)) ++illegal;
    ASSERT_TRUE(Click(CellPath(illegal), 0.05f));
    EXPECT_EQ(chess().chessUI[illegal]->value, 0);
    EXPECT_TRUE(chess().canPlayerStep);

    ui().ShowTips("别的消息");
    Run(0.5f);
    // The result is not asserted, since the box is expected to catch this click.
    eng::UiDriver::Click(CellPath(legal));  // covered by the box
    Run(0.1f);
    EXPECT_EQ(chess().chessUI[legal]->value, 0);
    ASSERT_TRUE(Click("ConfirmBtn"));

    ASSERT_TRUE(Click(CellPath(legal), 0.05f));
    EXPECT_EQ(chess().chessUI[legal]->value, ChessBoard::kPlayer);
    // LegalCell still answers for the player although the move has passed on. It may return -1,
    // and then there is nothing to try. OnClick is called directly, so no covering object can stop
    // it and the turn itself has to.
    const int other = LegalCell();
    if (other >= 0) {
        chess().chessUI[other]->OnClick();  // the machine's turn now
        EXPECT_EQ(chess().chessUI[other]->value, 0);
    }
}

TEST_F(ChessTest, ADrawTheMachineOpenedPaysAtOnceAndLeavingDuringItsMessageKeepsThePay) {
    EnterChess();
    Bet(100);
    // Without this a pending step could place a piece and change the counts set below.
    chess().CancelInvoke();  // the game's own steps stop here: the counts are set by hand
    chess().playerFirst = false;
    chess().selfCount = chess().otherCount = 9;
    chess().EndGame();
    // At 9 to 9 the side that opened loses, here the machine. The bet left 400, and the win brings
    // 200.
    EXPECT_EQ(character().Coins, 600);
    EXPECT_EQ(TextOf(chess().TipsText), "平局先手输");
    ASSERT_TRUE(Click("CloseChessSceneBtn"));
    ASSERT_TRUE(WaitForScene("MainScene"));
    Restart();
    EXPECT_EQ(character().Coins, 600);
    EXPECT_EQ(GameData::Get().Chess, (ChessRecord{1, 1, 0, 1}));
}

TEST_F(ChessTest, ANewGameCancelsThePendingStepsAndMessagesOfTheOld) {
    EnterChess();
    Bet(100);
    ASSERT_TRUE(RunUntil([this] { return chess().canPlayerStep; }, 5));
    ASSERT_TRUE(Click(CellPath(LegalCell()), 0.05f));
    // Its 2 seconds are still running when the replay is asked for, so both the message and its
    // follow-up are pending when the old game is dropped.
    chess().ShowBigTips("对方无路可走", 2, [] { eng::Log::Info("follow-up ran"); });
    chess().OnReplayClick();
    Run(0.6f);
    EXPECT_EQ(TipsText(), "确定要重新开始吗？已下注的金币不退回。");
    ASSERT_TRUE(Click("ConfirmBtn"));
    // Counted after the confirm, so a move the machine made earlier does not matter; a later one
    // would raise the number.
    const size_t placed = eng::Log::Count("对方位置：");
    Run(6);
    EXPECT_EQ(eng::Log::Count("对方位置："), placed) << "no step of the old game ran";
    EXPECT_FALSE(eng::Log::Contains("follow-up ran"));
    EXPECT_FALSE(Active("BigTips"));
    EXPECT_TRUE(Active("Gamble"));
    EXPECT_EQ(chess().chessValue.played(), 0);
    EXPECT_EQ(character().Coins, 400);
}

TEST_F(ChessTest, AMessageBoxConfirmThatOutlivesTheSceneDoesNothing) {
    EnterChess();
    Bet(100);
    ASSERT_TRUE(Click("CloseChessSceneBtn"));
    ASSERT_EQ(TipsText(), "确定要退出吗？已下注的金币不退回。");
    gc().LeaveToHub();  // the scene goes another way while the box is open
    ASSERT_TRUE(RunUntil([] { return eng::World::Current().scenes().activeSceneName() == "MainScene"; }, 4));
    Run(1);
    EXPECT_EQ(ChessSceneManager::Instance(), nullptr);
    // The count is compared before and after because the log may already hold this word.
    const size_t leaves = eng::Log::Count("退出");
    ASSERT_TRUE(Click("ConfirmBtn")) << "the box lives on the kept hub canvas";
    EXPECT_EQ(eng::Log::Count("退出"), leaves);
    EXPECT_EQ(eng::World::Current().scenes().activeSceneName(), "MainScene");
}

TEST_F(ChessTest, AManagerMissingItsObjectsNamesThemAndCarriesOn) {
    eng::GameObject* bare = eng::GameObject::Create("BareChess");
    auto* m = bare->AddComponent<ChessSceneManager>();
    for (const char* name : {"StepText", "GambleSlider", "ChessUIRoot", "BigTips", "ChessTutorial"})
        EXPECT_TRUE(eng::Log::Contains(std::string(name) + " is null")) << name;
    Run(0.5f);
    // These calls work with objects reported as null above. The test passes if they return and no
    // coins are taken.
    m->OpenTutorial();
    m->TutorialPageDown();
    m->CloseTutorial();
    m->ShowBigTips("text", 0.1f);
    m->OnGambleConfirm();
    Run(0.5f);
    EXPECT_EQ(character().Coins, 500);
}
