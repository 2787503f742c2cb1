#pragma once
// A view of the scene. Every enabled camera on an active object draws, lowest
// depth first, so a camera of higher depth draws over the ones below it.
#include <nlohmann/json_fwd.hpp>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Matrix4.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderTexture.h"

namespace eng {

enum class CameraClear {
    SolidColor,  // colour and depth cleared to backgroundColor
    DepthOnly,   // draws over what the cameras below drew
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height, world units
    int cullingMask = -1;        // layers drawn (bit per layer)
    std::vector<PostEffect> postEffects;
    // Set: the camera draws into this picture, not onto the screen.
    RenderTexture targetTexture;
    // Kept in sight: what stands between the camera and this object is drawn
    // see-through (set at run time; none by default).
    Ref<GameObject> focus;

    // The effect of that kind, added (switched off, with its default amount) when missing.
    PostEffect& Effect(PostEffectKind kind);
    const PostEffect* FindEffect(PostEffectKind kind) const;
    bool DrawsLayer(int layer) const;

    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix(float aspect) const;
    // x and y from 0 to 1 across the view (origin bottom left), z the distance in
    // front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 world, float aspect) const;
    // The ray from the near plane through a viewport point (0 to 1, origin bottom
    // left): its start and its unit direction.
    std::pair<Vector3, Vector3> ViewportPointToRay(Vector2 viewport, float aspect) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera drawing
    // to the screen; nullptr when none.
    static Camera* main();
    // Every enabled camera on an active object of the loaded scenes, lowest depth first.
    static std::vector<Camera*> AllByDepth();

    void Load(const nlohmann::json& data, LoadContext& ctx) override;
};

}  // namespace eng
