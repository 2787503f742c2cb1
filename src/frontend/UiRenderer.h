#pragma once
// Draws the interface over the 3D view, from the event system's draw list (the
// same list the pointer is hit-tested against, so what is seen is what is hit):
// images and fills (a sprite's picture when it has one, else its plain colour),
// texts with colour tags, pressed and disabled tints, sliders, toggles, the caret
// of the focused input field, and scroll views clipped to their viewports.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Shadow.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/QuadBatch.h"
#include "frontend/TextureCache.h"

namespace eng {
class Image;
class Text;
class UiEventSystem;
struct UiNode;
}  // namespace eng

namespace fe {

class UiRenderer {
public:
    // A missing font is reported and leaves texts undrawn; everything else still draws.
    bool Init(const std::string& fontPath, std::string& error);
    // pictureOf gives the texture of a picture drawn this frame by its name (0: none);
    // a RawImage showing such a name draws it, any other RawImage only its colour.
    void Draw(eng::UiEventSystem& ui, const std::filesystem::path& assetRoot, int width,
              int height, const std::function<GLuint(const std::string&)>& pictureOf = {});

private:
    struct Mesh {
        GLuint texture = 0;
        std::vector<eng::UiVertex> verts;  // triangles
    };
    void ImageMesh(const eng::UiNode& n, const eng::Image& img, eng::Color c,
                   const std::filesystem::path& root);
    void TextMesh(const eng::UiNode& n, const eng::Text& text, eng::Color c, bool caret);
    void WidgetMesh(const eng::UiNode& n, eng::Color tint);
    void AddQuad(const PixelRect& r, eng::Color c, GLuint texture = 0, PixelRect uv = {0, 0, 1, 1});
    void Submit(const eng::UiNode& n);

    QuadBatch batch_;
    FontLibrary fonts_;
    bool hasFont_ = false;
    TextureCache textures_;
    std::vector<Mesh> meshes_;                     // of the node being drawn, one per texture
    std::vector<std::optional<PixelRect>> clips_;  // per node of the list
};

}  // namespace fe
