#pragma once
// Registers the level-play component types that scenes and templates name,
// and the layers level play uses.
namespace PlayLayers {
constexpr int kPlayer = 8;
constexpr int kCokeCan = 9;
// Level ground and the decks of moving platforms: what a trap is set down on.
constexpr int kGround = 10;
constexpr int kPlatform = 11;
}  // namespace PlayLayers

void RegisterPlayComponents();
