/*
 * Keeps a cell's value, its visible piece and its place on the manager's board in step. A click
 * passes from OnClick through SetCellState to the board, which answers with the pieces to turn
 * over; their cells go through SetCellState as well, and then the manager is told that the step is
 * done. Start has to run first, since it finds the piece and the manager and subscribes to the
 * manager's events.
 */
#include "scenes/chess/ChessTouchUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "play/GameSound.h"
#include "scenes/chess/ChessSceneManager.h"
#include "ui/UIManager.h"

namespace {

constexpr float kPlayerFaceY = 180;
constexpr float kMachineFaceY = 0;

}  // namespace

ChessTouchUI::ChessTouchUI(const ChessTouchUI& other)
    : eng::Component(other), index(other.index), value(other.value) {}

ChessSceneManager* ChessTouchUI::Manager() const { return manager_.get(); }

void ChessTouchUI::Start() {
    if (eng::Transform* coin = transform().Find("FishCoin")) {
        piece = &coin->gameObject();
        coin->gameObject().SetActive(false);
        pieceSound = coin->gameObject().GetComponent<eng::AudioSource>();
    } else {
        eng::Log::Error("FishCoin is null");
    }
    image = GetComponent<eng::Image>();
    if (eng::Image* i = image.get()) i->set_color(eng::Color::White());
    eng::Ref<ChessTouchUI> self = this;
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.AddListener([self] {
            if (ChessTouchUI* cell = self.get()) cell->OnClick();
        });
    manager_ = ChessSceneManager::Instance();
    ChessSceneManager* m = Manager();
    if (!m) {
        eng::Log::Error("ChessSceneManager is null");
        return;
    }
    // The listeners hold the cell by Ref and look it up at each call, so an event raised after the
    // cell is gone does nothing.
    auto answer = [self](void (ChessTouchUI::*fn)()) {
        return [self, fn] {
            if (ChessTouchUI* cell = self.get()) (cell->*fn)();
        };
    };
    listeners_[0] = m->OnAllChange.AddListener(answer(&ChessTouchUI::InvertCell));
    listeners_[1] = m->OnReplay.AddListener(answer(&ChessTouchUI::ClearCell));
    listeners_[2] = m->OnWaitPlayerStep.AddListener(answer(&ChessTouchUI::HighlightIfLegal));
    listeners_[3] = m->OnPlayerStepEnd.AddListener(answer(&ChessTouchUI::ResetHighlight));
}

// The turns are made without auto-kill, so they have to be killed here. Each id goes back to the
// event that gave it, in the order used by Start.
void ChessTouchUI::OnDestroy() {
    toPlayerFace_.Kill();
    toMachineFace_.Kill();
    if (ChessSceneManager* m = Manager()) {
        m->OnAllChange.RemoveListener(listeners_[0]);
        m->OnReplay.RemoveListener(listeners_[1]);
        m->OnWaitPlayerStep.RemoveListener(listeners_[2]);
        m->OnPlayerStepEnd.RemoveListener(listeners_[3]);
    }
}

// The cell's own value is tested first even when a grid is given: a cell that holds a piece is
// refused although the copy may have it empty.
bool ChessTouchUI::IsLegalMove(int colour, const ChessBoard* grid) const {
    if (value != ChessBoard::kEmpty) return false;
    if (!grid) {
        ChessSceneManager* m = Manager();
        if (!m) return false;
        grid = &m->chessValue;
    }
    return grid->IsLegalMove(index.x, index.y, colour);
}

void ChessTouchUI::SetCellState(int newValue, bool flipNeighbours) {
    value = newValue;
    eng::GameObject* coin = piece.get();
    const bool shown = coin && coin->activeSelf();
    if (newValue == ChessBoard::kPlayer) {
        if (shown) {
            TurnPiece(toPlayerFace_, toMachineFace_, kPlayerFaceY);
        } else {
            ShowPiece(kPlayerFaceY);
        }
    } else if (newValue == ChessBoard::kMachine) {
        if (shown) {
            TurnPiece(toMachineFace_, toPlayerFace_, kMachineFaceY);
        } else {
            ShowPiece(kMachineFaceY);
        }
    } else if (coin) {
        coin->SetActive(false);
    }
    ChessSceneManager* m = Manager();
    if (!m) return;
    if (!flipNeighbours) {
        m->chessValue.Put(index.x, index.y, newValue);
        return;
    }
    // Place returns the pieces that the new one turns over. Their cells are updated with
    // flipNeighbours false, which ends the recursion after one level.
    for (const ChessTurn& t : m->chessValue.Place(index.x, index.y, newValue)) {
        eng::Log::Info("附近翻面：" + std::to_string(t.far.x) + "|" + std::to_string(t.far.y));
        if (ChessTouchUI* turned = m->CellAt(t.turned.x, t.turned.y)) turned->SetCellState(newValue, false);
    }
}

void ChessTouchUI::ShowPiece(float yDegrees) {
    eng::GameObject* coin = piece.get();
    if (!coin) return;
    coin->SetActive(true);
    if (GameSound* sound = GameSound::Instance()) sound->PlaySound(pieceSound.get(), true, 1);
    coin->transform().set_localEulerAngles({0, yDegrees, 0});
    eng::Tweens::PunchScale(coin->transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 1, 1);
}

// The two turns are made once and replayed from their start; the other one is
// held so that the two never pull the piece both ways.
void ChessTouchUI::TurnPiece(eng::Tween& turn, eng::Tween& other, float yDegrees) {
    eng::GameObject* coin = piece.get();
    if (!coin) return;
    other.Pause();
    // A finished turn stays active because auto-kill is off. A piece that goes from player to
    // machine, back and to machine again makes one tween for each face, then restarts the machine
    // one.
    if (turn.IsActive()) {
        turn.Restart();
        return;
    }
    turn = eng::Tweens::LocalRotate(coin->transform(), eng::Vector3{0, yDegrees, 0}, kTurnSeconds).SetAutoKill(false);
}

void ChessTouchUI::OnClick() {
    ChessSceneManager* m = Manager();
    if (!m || !m->canPlayerStep || value != ChessBoard::kEmpty || UIManager::IsTouchBlocked()) return;
    if (!IsLegalMove(ChessBoard::kPlayer)) return;
    m->TakeFromUnused(this);
    SetCellState(ChessBoard::kPlayer, true);
    eng::Log::Info("玩家位置：" + std::to_string(index.x) + "|" + std::to_string(index.y));
    // Called last, when the board holds the piece and all that it turned over. A refused click
    // returns earlier and leaves the player's turn open.
    m->PlayerStepCompleted();
}

void ChessTouchUI::HighlightIfLegal() {
    ChessSceneManager* m = Manager();
    const bool legal = IsLegalMove(ChessBoard::kPlayer);
    if (eng::Image* i = image.get()) i->set_color(legal && m ? m->canTouchStepColor : normalColor);
    // Each legal cell adds one and none resets the count, so it has to be zero before the event is
    // raised.
    if (legal && m) ++m->canTouchCount;
}

void ChessTouchUI::ResetHighlight() {
    if (eng::Image* i = image.get()) i->set_color(eng::Color::White());
}

// Negation changes the owner as long as the two colours are opposite numbers and kEmpty is its own
// negative. Neighbours are left out because every subscribed cell answers the event for itself.
void ChessTouchUI::InvertCell() { SetCellState(-value, false); }

// Leaves the board alone, unlike SetCellState, so chessValue has to be emptied separately.
void ChessTouchUI::ClearCell() {
    value = ChessBoard::kEmpty;
    if (eng::GameObject* coin = piece.get()) coin->SetActive(false);
}
