/*
 * Runs the chess scene from the bet to the result. Start loads the cell template and builds the
 * board; a confirmed bet starts the game, after which delayed calls pass the turn between player
 * and machine until NextStep finds no rounds left and EndGame pays and records the result.
 * playerFirst decides whose move closes a round. Listeners to the step events must do their work
 * before Invoke returns, since the lines after it read canTouchCount or the cells' values.
 * ResetGame cancels pending calls and returns to the bet.
 */
#include "scenes/chess/ChessSceneManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameControl.h"
#include "data/GameData.h"
#include "data/SaveLoadManager.h"
#include "economy/AdRewards.h"
#include "economy/AnalyticsManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "scenes/chess/ChessMachine.h"
#include "scenes/chess/ChessResult.h"
#include "ui/UIManager.h"

namespace {

std::string RoundsLeft(int rounds) { return "剩余回合：" + std::to_string(rounds); }

void SaveChessData() {
    if (auto* save = SaveLoadManager::Instance()) save->SaveChessData();
}

void ShowTips(const std::string& text, std::function<void()> confirm = {}, std::function<void()> close = {}) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowTips(text, -1, std::move(confirm), std::move(close));
}

}  // namespace

// ---------------------------------------------------------------- set-up

void ChessSceneManager::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    canTouchStepColor = eng::jsonread::Colour(data, "canTouchStepColor", canTouchStepColor);
}

void ChessSceneManager::Awake() {
    SetInstance(this);
    // The references must be found first: the lines below hide objects through them.
    FindObjects();
    SelfFirst.SetActive(false);
    OtherFirst.SetActive(false);
    ChessReplayBtn.SetActive(false);
    WorldCanvas.SetActive(false);
    BigTips.SetActive(false);
    Tutorial.SetActive(false);
    StepText.SetText("正在下注");
    chessValue = ChessBoard{};
    chessUI.clear();
    UnusedChessUI.clear();
    curRound = 1;
}

void ChessSceneManager::FindObjects() {
    auto find = [this](auto& ref) { ref.FindUnder(gameObject()); };
    for (auto* t : {&StepText, &SelfValue, &TipsText, &OtherValue, &SelfFirst, &OtherFirst, &GambleValue}) find(*t);
    for (auto* b : {&ChessReplayBtn, &CloseChessSceneBtn, &TutorialBtn, &TutorialPageDownBtn, &TutorialPageUpBtn,
                    &TutorialCompleteBtn, &GambleConfirmBtn})
        find(*b);
    find(ChessUIRoot);
    for (auto* o : {&BigTips, &Tutorial, &WorldCanvas, &Gamble}) find(*o);
    find(GambleSlider);
}

void ChessSceneManager::Start() {
    // Stands for who began the last game; BeginGame flips it, so a drawn true makes the machine
    // begin the first one.
    playerFirst = eng::Random::Range(-1, 1) != 0;
    GambleSlider.Do([this](eng::Slider& s) {
        s.set_minValue(0);
        s.set_maxValue(kMaxBet);
        s.set_value(kDefaultBet);
        // The listener is not yet added when the default is set, so the label is filled by hand.
        OnGambleValueChanged(s.value());
        eng::Ref<ChessSceneManager> self = this;
        s.onValueChanged.AddListener([self](float v) {
            if (ChessSceneManager* m = self.get()) m->OnGambleValueChanged(v);
        });
    });
    BindButtons();
    StartRoutine(LoadBoard(), "LoadBoard");
}

void ChessSceneManager::BindButtons() {
    eng::Ref<ChessSceneManager> self = this;
    auto bind = [self](UiRef<eng::Button>& button, void (ChessSceneManager::*handler)()) {
        button.Do([self, handler](eng::Button& b) {
            b.onClick.AddListener([self, handler] {
                if (ChessSceneManager* m = self.get()) (m->*handler)();
            });
        });
    };
    bind(GambleConfirmBtn, &ChessSceneManager::OnGambleConfirm);
    bind(ChessReplayBtn, &ChessSceneManager::OnReplayClick);
    bind(CloseChessSceneBtn, &ChessSceneManager::OnCloseClick);
    bind(TutorialBtn, &ChessSceneManager::OpenTutorial);
    bind(TutorialPageUpBtn, &ChessSceneManager::TutorialPageUp);
    bind(TutorialPageDownBtn, &ChessSceneManager::TutorialPageDown);
    bind(TutorialCompleteBtn, &ChessSceneManager::CloseTutorial);
}

void ChessSceneManager::OnDestroy() {
    if (templateLoaded_) eng::World::Current().assets().Release(kCellTemplate);
}

// Wraps a method for a dialog, which may be answered after this manager is destroyed; the Ref is
// then null and the call is dropped.
std::function<void()> ChessSceneManager::WhileHere(void (ChessSceneManager::*action)()) {
    eng::Ref<ChessSceneManager> self = this;
    return [self, action] {
        if (ChessSceneManager* m = self.get()) (m->*action)();
    };
}

eng::Routine ChessSceneManager::LoadBoard() {
    eng::Ref<ChessSceneManager> self = this;
    eng::World::Current().assets().LoadTemplateAsync(kCellTemplate, [self](eng::GameObject* loaded) {
        if (ChessSceneManager* m = self.get()) {
            m->chessTemplate_ = loaded;
            m->templateLoaded_ = true;
        }
    });
    // Waits for the flag, not the template, because a failed load delivers null and a wait for the
    // template would then never end.
    co_await eng::Wait::Until([this] { return templateLoaded_; });
    if (eng::GameObject* cellTemplate = chessTemplate_.get()) {
        PlaceCells(*cellTemplate);
    } else {
        eng::Log::Error(std::string("棋盘模板加载失败: ") + kCellTemplate);
    }
    UIManager* ui = UIManager::Instance();
    if (ui) ui->SetLoading(false);
    // The message or state line below is held back until the loading display has ended; a missing
    // UIManager ends the wait at once.
    co_await eng::Wait::Until([] {
        UIManager* u = UIManager::Instance();
        return !u || !u->IsLoading();
    });
    if (!boardBuilt_) {
        // Nothing can be bet on a board that is not there: back to the hub.
        auto leave = WhileHere(&ChessSceneManager::LeaveScene);
        ShowTips("棋盘加载失败！", leave, leave);
        co_return;
    }
    TipsText.SetText("等待开局");
}

void ChessSceneManager::PlaceCells(eng::GameObject& cellTemplate) {
    eng::Transform* root = ChessUIRoot.get();
    // boardBuilt_ stays false, so LoadBoard reports the failure and OnGambleConfirm takes no bet.
    if (!root) return;
    const auto* rootRect = root->gameObject().GetComponent<eng::RectTransform>();
    // The board is hidden while it is built, so it is not laid out yet: its own width sets the pitch.
    const float pitch = rootRect ? rootRect->sizeDelta().x / lineCount : 90;
    for (int i = 0; i < ChessBoard::cellCount; ++i) {
        eng::GameObject* made = eng::GameObject::Instantiate(cellTemplate, root);
        made->set_name(std::to_string(i));
        ChessTouchUI* cell = made->GetComponent<ChessTouchUI>();
        if (!cell) cell = made->AddComponent<ChessTouchUI>();
        cell->index = ChessBoard::CellOf(i);
        // The grid is centred on the root. With 6 cells a line and a pitch of 90, cell 0 at (0, 0)
        // lands at (-225, 225) and cell 35 at (5, 5) lands at (225, -225); rows count downwards,
        // hence the reversed second term.
        if (auto* rect = made->GetComponent<eng::RectTransform>())
            rect->set_anchoredPosition({(cell->index.x - (lineCount - 1) / 2.0f) * pitch,
                                        ((lineCount - 1) / 2.0f - cell->index.y) * pitch});
        UnusedChessUI.emplace_back(cell);
        // Added in index order, which CellAt relies on when it uses IndexOf as the position in
        // this list.
        chessUI.emplace_back(cell);
    }
    boardBuilt_ = true;
}

ChessTouchUI* ChessSceneManager::CellAt(int x, int y) const {
    if (!ChessBoard::OnBoard(x, y)) return nullptr;
    const size_t i = static_cast<size_t>(ChessBoard::IndexOf(x, y));
    return i < chessUI.size() ? chessUI[i].get() : nullptr;
}

void ChessSceneManager::TakeFromUnused(const ChessTouchUI* cell) {
    std::erase_if(UnusedChessUI, [cell](const eng::Ref<ChessTouchUI>& c) { return c.get() == cell; });
}

// ---------------------------------------------------------------- the bet and the game

void ChessSceneManager::OnGambleValueChanged(float value) {
    // Cut to a whole number in the same way as in OnGambleConfirm, so the label shows the amount
    // that will be charged.
    GambleValue.SetText(std::to_string(static_cast<int>(value)));
}

void ChessSceneManager::OnGambleConfirm() {
    if (!boardBuilt_) return;  // nothing to play on yet, so nothing is charged
    const int bet = static_cast<int>(GambleSlider ? GambleSlider.get()->value() : 0);
    UIManager::PlayClick();
    GameControl* gc = GameControl::Instance();
    // The coins are taken before anything else changes, so a refusal leaves the bet panel open and
    // gambleCoins as it was.
    if (!gc || !gc->ChangeCoins(-bet)) {
        ShowTips("金币不足！");
        return;
    }
    gambleCoins = bet;
    Gamble.SetActive(false);
    WorldCanvas.SetActive(true);
    BeginGame();
}

// Counts the rounds after the running one: 17 in round 1 of 18, 0 in the last.
void ChessSceneManager::SetRemainingRounds() { StepText.SetText(RoundsLeft(roundCount - curRound)); }

void ChessSceneManager::BeginGame() {
    // The side that began last time goes second now: a stored true means the player began, so the
    // machine starts and playerFirst becomes false. From here on the field describes the running
    // game.
    const bool machineFirst = playerFirst;
    playerFirst = !playerFirst;
    SetRemainingRounds();
    if (machineFirst) {
        TipsText.SetText("对方先手");
        OtherFirst.SetActive(true);
        InvokeStep("MachineStep", 0.5f, &ChessSceneManager::MachineStep);
    } else {
        TipsText.SetText("己方先手");
        SelfFirst.SetActive(true);
        InvokeStep("WaitPlayerStep", 0.5f, &ChessSceneManager::WaitPlayerStep);
    }
    ChessResult::CountStart(GameData::Get().Chess);
    SaveChessData();
    AnalyticsManager::Instance()->SendChessEvent("Start");
}

void ChessSceneManager::InvokeStep(const char* name, float delay, void (ChessSceneManager::*step)()) {
    Invoke(name, delay, [this, step] { (this->*step)(); });
}

void ChessSceneManager::WaitPlayerStep() {
    // Listeners are to raise canTouchCount during Invoke. Zero after it means a pass, which still
    // goes through PlayerStepCompleted so that the turn moves on.
    canTouchCount = 0;
    OnWaitPlayerStep.Invoke();
    if (canTouchCount == 0) {
        TipsText.SetText("己方无路可走");
        eng::Log::Info("己方无路可走");
        ShowBigTips("己方无路可走", 2);
        InvokeStep("PlayerStepCompleted", 1, &ChessSceneManager::PlayerStepCompleted);
        return;
    }
    TipsText.SetText("己方回合");
    canPlayerStep = true;
}

void ChessSceneManager::PlayerStepCompleted() {
    canTouchCount = 0;
    eng::Log::Info("玩家操作完成");
    CountPieces();
    // When the player began, the machine still has to move in this round; otherwise the round is
    // over.
    if (playerFirst) {
        TipsText.SetText("对方回合");
        InvokeStep("MachineStep", 1.25f, &ChessSceneManager::MachineStep);
    } else {
        TipsText.SetText("下一回合");
        InvokeStep("NextStep", 1.5f, &ChessSceneManager::NextStep);
    }
    canPlayerStep = false;
    OnPlayerStepEnd.Invoke();
}

ChessTouchUI* ChessSceneManager::MachineChooseCell() {
    std::optional<ChessCell> c = ChessMachine::ChooseCell(chessValue, curRound, eng::Random::Shared());
    return c ? CellAt(c->x, c->y) : nullptr;
}

void ChessSceneManager::MachineStep() {
    ChessTouchUI* cell = MachineChooseCell();
    if (!cell) {
        TipsText.SetText("对方无路可走");
        eng::Log::Info("对方无路可走");
        ShowBigTips("对方无路可走", 2);
        InvokeStep("MachineStepComplete", 1, &ChessSceneManager::MachineStepComplete);
        return;
    }
    cell->SetCellState(ChessBoard::kMachine, true);
    eng::Log::Info("对方位置：" + std::to_string(cell->index.x) + "|" + std::to_string(cell->index.y));
    TakeFromUnused(cell);
    MachineStepComplete();
}

void ChessSceneManager::MachineStepComplete() {
    CountPieces();
    // The mirror of PlayerStepCompleted: the machine's move closes the round when the player
    // began.
    if (playerFirst) {
        InvokeStep("NextStep", 1.5f, &ChessSceneManager::NextStep);
    } else {
        InvokeStep("WaitPlayerStep", 0.5f, &ChessSceneManager::WaitPlayerStep);
    }
}

void ChessSceneManager::NextStep() {
    eng::Log::Info("新回合");
    // At curRound 18 nothing is left and the game ends before OnAllChange, so that event fires 17
    // times in a full game and the counts from the last move decide.
    if (roundCount - curRound <= 0) {
        EndGame();
        return;
    }
    ++curRound;
    SetRemainingRounds();
    // Comes before the count, so that what listeners do to the cells' values shows in the totals.
    OnAllChange.Invoke();
    CountPieces();
    if (playerFirst) {
        InvokeStep("WaitPlayerStep", 0.5f, &ChessSceneManager::WaitPlayerStep);
    } else {
        TipsText.SetText("对方回合");
        InvokeStep("MachineStep", 0.5f, &ChessSceneManager::MachineStep);
    }
}

// Counts from the cells' own values, not from chessValue. EndGame decides by these totals, so they
// must be renewed whenever pieces change.
void ChessSceneManager::CountPieces() {
    selfCount = otherCount = 0;
    for (const auto& ref : chessUI)
        if (const ChessTouchUI* cell = ref.get()) {
            if (cell->value == ChessBoard::kPlayer) ++selfCount;
            if (cell->value == ChessBoard::kMachine) ++otherCount;
        }
    SelfValue.SetText("己方：" + std::to_string(selfCount));
    OtherValue.SetText("对方：" + std::to_string(otherCount));
}

// ---------------------------------------------------------------- the end

void ChessSceneManager::EndGame() {
    eng::Log::Info("棋局结束");
    gameOver = true;
    const ChessResult result = ChessResult::Decide(selfCount, otherCount, playerFirst, gambleCoins);
    TipsText.SetText(result.tipsText);
    // Paid at once, so leaving during the messages keeps the win.
    if (result.won)
        if (GameControl* gc = GameControl::Instance()) gc->ChangeCoins(result.coins);
    ShowResultMessages(result, 0);
    ChessRecord& record = GameData::Get().Chess;
    // The record is updated before it is saved and before the tasks read it, so a fifth win in a
    // row is reported at once.
    ChessResult::CountEnd(record, result.won);
    SaveChessData();
    AnalyticsManager::Instance()->SendChessEvent(result.won ? "Win" : "Fail");
    if (GameControl* gc = GameControl::Instance())
        for (int id : ChessResult::TasksToReport(record)) gc->CheckTasks(id);
}

// Shows one message and chains the next to its end. After a draw in which the player began, the
// second text and the replay button appear together at 2.5 seconds; after a draw the player wins,
// the texts take 1.5 and 2.5 seconds and the button comes at 4.
void ChessSceneManager::ShowResultMessages(const ChessResult& result, size_t from) {
    const bool last = from + 1 == result.messages.size();
    const ChessResult::Message& m = result.messages[from];
    std::function<void()> then;
    if (!last) {
        // result is captured by value, since the one in EndGame is gone when the message ends.
        then = [this, result, from] { ShowResultMessages(result, from + 1); };
    } else if (!result.replayWithLastMessage) {
        then = [this] { ChessReplayBtn.SetActive(true); };
    }
    ShowBigTips(m.text, m.seconds, std::move(then));
    if (last && result.replayWithLastMessage) ChessReplayBtn.SetActive(true);
}

void ChessSceneManager::ShowBigTips(std::string text, float seconds, std::function<void()> then) {
    // The serial grows with each message and tells a routine whether its own is still the newest.
    StartRoutine(BigTipsFor(std::move(text), seconds, std::move(then), ++bigTipsSerial_), "ShowBigTips");
}

eng::Routine ChessSceneManager::BigTipsFor(std::string text, float seconds, std::function<void()> then, int serial) {
    BigTips.SetActive(true);
    if (eng::GameObject* tips = BigTips.gameObject())
        if (auto* t = tips->GetComponentInChildren<eng::Text>(true)) t->set_text(text);
    // If the machine moves first and passes, its message runs 2 seconds, but the player's step
    // comes after 1 + 0.5. Should the player be stuck too, the second message is already up when
    // the first wait ends.
    co_await eng::Wait::Seconds(seconds);
    // A newer message owns the box now; only the latest one hides it.
    if (serial == bigTipsSerial_) BigTips.SetActive(false);
    // The callback runs even when a newer message has taken the box.
    if (then) then();
}

void ChessSceneManager::OnReplayClick() {
    UIManager::PlayClick();
    if (gameOver || gambleCoins <= 0) {
        ResetGame();
        return;
    }
    ShowTips("确定要重新开始吗？已下注的金币不退回。", WhileHere(&ChessSceneManager::ResetGame));
}

void ChessSceneManager::ResetGame() {
    // A new game owes nothing to the old one: no step or message of it may run on.
    CancelInvoke();
    StopRoutine("ShowBigTips");
    BigTips.SetActive(false);
    gambleCoins = 0;
    canPlayerStep = false;
    gameOver = false;
    // Listeners are told first and chessValue is cleared after, so the board ends empty whatever
    // they wrote to it.
    OnReplay.Invoke();
    chessValue = ChessBoard{};
    UnusedChessUI.assign(chessUI.begin(), chessUI.end());
    curRound = 1;
    selfCount = otherCount = 0;
    StepText.SetText("第1回合");
    SelfValue.SetText("己方：0");
    OtherValue.SetText("对方：0");
    SelfFirst.SetActive(false);
    OtherFirst.SetActive(false);
    ChessReplayBtn.SetActive(false);
    TipsText.SetText("等待开局");
    // playerFirst is left alone, so the next BeginGame gives the other side the first move.
    Gamble.SetActive(true);
}

void ChessSceneManager::LeaveScene() {
    if (GameControl* gc = GameControl::Instance()) gc->LeaveToHub();
}

void ChessSceneManager::OnCloseClick() {
    UIManager::PlayClick();
    // Tested before the bet, because gambleCoins keeps its value after the game ends until
    // ResetGame clears it; the other order would warn about a bet already settled.
    if (gameOver) {
        LeaveScene();
    } else if (gambleCoins > 0) {
        ShowTips("确定要退出吗？已下注的金币不退回。", WhileHere(&ChessSceneManager::LeaveScene));
    } else {
        if (GameControl* gc = GameControl::Instance()) gc->adRewards().ForceAdCheck();
        LeaveScene();
    }
}

// ---------------------------------------------------------------- the tutorial

void ChessSceneManager::OpenTutorial() {
    UIManager::PlayClick();
    Tutorial.SetActive(true);
    // Hides the replay button's parent, not the button, so the button's own setting outlasts the
    // tutorial. Pending game steps are not cancelled here.
    if (eng::Transform* group = ChessReplayBtn.transform() ? ChessReplayBtn.transform()->parent() : nullptr)
        group->gameObject().SetActive(false);
    tutorialPage = 0;
    ShowTutorialPage();
    TutorialBtn.SetActive(false);
    CloseChessSceneBtn.SetActive(false);
}

void ChessSceneManager::TutorialPageUp() {
    UIManager::PlayClick();
    Tutorial.SetActive(true);
    if (tutorialPage > 0) {
        --tutorialPage;
        ShowTutorialPage();
    }
}

void ChessSceneManager::TutorialPageDown() {
    UIManager::PlayClick();
    Tutorial.SetActive(true);
    if (tutorialPage <= 2) {
        ++tutorialPage;
        ShowTutorialPage();
    }
}

// Page 0 offers only down, page 1 both directions, page 2 up and complete.
void ChessSceneManager::ShowTutorialPage() {
    if (tutorialPage < 0 || tutorialPage > 2) return;
    for (int i = 0; i < 3; ++i)
        if (eng::Transform* page = Tutorial.transform() ? Tutorial.transform()->Find("Page_" + std::to_string(i))
                                                         : nullptr)
            page->gameObject().SetActive(i == tutorialPage);
    TutorialPageUpBtn.SetActive(tutorialPage > 0);
    TutorialPageDownBtn.SetActive(tutorialPage < 2);
    TutorialCompleteBtn.SetActive(tutorialPage == 2);
}

void ChessSceneManager::CloseTutorial() {
    UIManager::PlayClick();
    Tutorial.SetActive(false);
    if (eng::Transform* group = ChessReplayBtn.transform() ? ChessReplayBtn.transform()->parent() : nullptr)
        group->gameObject().SetActive(true);
    TutorialBtn.SetActive(true);
    CloseChessSceneBtn.SetActive(true);
}
