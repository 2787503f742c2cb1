#pragma once
// Draws the 3D view of a frame's render list: for each camera, lowest depth
// first, clear as the camera says, the opaque renderers with flat toon lighting,
// their outlines, the ribbons of lines and trails, the blob shadows, the translucent renderers and those that stand
// before the camera's focus blended far to near, then the camera's post effects. Below full scale or
// with effects it draws into an off-screen target first. Cameras with a named
// target draw into their own pictures first, for the interface to show.
#include <map>
#include <memory>
#include <string>

#include "engine/render/RenderList.h"
#include "frontend/GlProgram.h"
#include "frontend/InstanceBatch.h"
#include "frontend/MeshCache.h"
#include "frontend/PostPasses.h"
#include "frontend/RenderTarget.h"
#include "frontend/StripBatch.h"

namespace fe {

class SceneRenderer {
public:
    bool Init(std::string& error);
    // Draws the view at the window size times the render scale.
    void Draw(const eng::RenderList& list, int windowWidth, int windowHeight);
    // Puts the finished picture on the window's framebuffer, filling width x height,
    // and leaves that framebuffer bound.
    void Present(int windowWidth, int windowHeight);
    // The picture a target camera drew this frame under that name; 0 when none did.
    GLuint TargetTexture(const std::string& name) const;

private:
    void DrawTargets(const eng::RenderList& list);
    void ClearUnlessTheFirstCameraDoes(const eng::RenderList& list);
    void DrawCamera(const eng::RenderList& list, size_t index, float aspect);
    // Draws one view; focusBit marks the items this view draws see-through.
    void DrawView(const eng::RenderList& list, const eng::Camera& cam, uint32_t focusBit, float aspect);
    void SortForDrawing(const eng::RenderList& list, const eng::Camera& cam, uint32_t focusBit);
    void DrawBlended(const eng::RenderList& list, GLint uUnlit);
    void DrawShadows(const eng::RenderList& list, const eng::Camera& cam, const float* viewProj);

    GlProgram lit_;
    GlProgram shadow_;
    MeshCache meshes_;
    InstanceBatch batch_;
    StripBatch strips_;
    std::vector<size_t> order_;    // opaque items of this camera
    std::vector<size_t> blended_;  // blended items, far to near
    std::vector<float> distance_;
    std::vector<float> alpha_;  // by item: the alpha a blended item draws with
    RenderTarget target_;
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> named_;
    std::map<std::string, bool, std::less<>> drawnThisFrame_;
    PostPasses post_;
    GLuint shadowVao_ = 0, shadowVbo_ = 0;
    // Where this frame's picture is.
    enum class Output { None, InTarget, OnWindow } state_ = Output::None;
};

}  // namespace fe
