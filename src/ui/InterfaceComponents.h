#pragma once
// Registers the interface component types that scenes and templates name.
void RegisterInterfaceComponents();
