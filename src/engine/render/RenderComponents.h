#pragma once
namespace eng {
// Registers MeshRenderer, Camera, Light, BlobShadow and RenderSettings by name.
void RegisterRenderComponents();
}  // namespace eng
