#pragma once
// The controller's game state: End outside a level, Playing from the moment a
// level scene has loaded until the level ends or is left.
enum class GameState : int { End = 0, Playing = 1 };
