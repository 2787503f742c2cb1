#pragma once
// Registers the level-play component types that scenes and templates name.
void RegisterPlayComponents();
