#pragma once
// Registers the component types of the side scenes that scenes and templates name.
void RegisterSceneComponents();
