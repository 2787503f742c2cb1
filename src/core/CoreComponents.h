#pragma once
// Registers the component types of the game shell that scenes name.
void RegisterCoreComponents();
