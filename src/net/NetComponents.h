#pragma once
// Registers the component types of the online services.
void RegisterNetComponents();
