#pragma once
// One cell of the chess board: a button with an image and a piece (the child
// "FishCoin"), made by the scene manager from the template "UI/Chess". It shows
// its value: no piece while empty, else the piece turned to its owner's face
// (local Y rotation 180 for the player, 0 for the machine). Its image shows,
// during the player's turn, whether the player may place here. A click places
// the player's piece when the manager lets the player move and the cell is legal.
//
// The rules are the manager's board's; the cell writes its value there.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "scenes/chess/ChessBoard.h"

class ChessSceneManager;

class ChessTouchUI : public eng::Component {
public:
    static constexpr float kTurnSeconds = 0.5f;
    // The colour of a cell the player may not take in the player's turn.
    static constexpr eng::Color normalColor{1, 1, 1, 0.5f};

    ChessCell index;
    int value = ChessBoard::kEmpty;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::GameObject> piece;
    eng::Ref<eng::AudioSource> pieceSound;

    ChessTouchUI() = default;
    // A copy starts with no animations and no subscriptions of its own.
    ChessTouchUI(const ChessTouchUI& other);

    void Start() override;
    void OnDestroy() override;

    // May this colour place here, on the live board or on the given copy.
    bool IsLegalMove(int colour, const ChessBoard* grid = nullptr) const;
    // Takes the value: shows, turns or hides the piece and writes the live
    // board; with flipNeighbours the placement turns over what it sandwiches.
    void SetCellState(int newValue, bool flipNeighbours);
    // The player places here, when the player may and the cell is legal.
    void OnClick();

    // The answers to the manager's four events.
    void HighlightIfLegal();
    void ResetHighlight();
    void InvertCell();
    void ClearCell();

private:
    void ShowPiece(float yDegrees);
    void TurnPiece(eng::Tween& turn, eng::Tween& other, float yDegrees);
    ChessSceneManager* Manager() const;

    eng::Tween toPlayerFace_, toMachineFace_;
    eng::Ref<ChessSceneManager> manager_;
    eng::UiEvent<>::ListenerId listeners_[4] = {};
};
