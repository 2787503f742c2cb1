#pragma once
// Registers the level-play component types that scenes and templates name,
// and the layers level play uses.
namespace PlayLayers {
constexpr int kPlayer = 8;
constexpr int kCokeCan = 9;
}  // namespace PlayLayers

void RegisterPlayComponents();
