#pragma once
// Registers the component types of the economy folder that content names.
void RegisterEconomyComponents();
