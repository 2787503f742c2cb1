#pragma once
namespace eng {
// Registers the interface component types by name for scenes and templates; idempotent.
void RegisterUiComponents();
}  // namespace eng
