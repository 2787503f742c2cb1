#pragma once
// Registers the component types of the data folder that scenes name.
void RegisterDataComponents();
