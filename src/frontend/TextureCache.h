#pragma once
// Interface pictures by sprite: assets/sprites/<atlas>/<name>.png (or .bmp), read
// once. A sprite without a picture file gets no texture, and the interface draws
// its plain colour instead; that answer is kept too, so the disk is asked once.
#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <string>

namespace fe {

struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
};

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Texture id 0 when there is no picture.
    const Texture& Sprite(const std::filesystem::path& assetRoot, const std::string& atlas,
                          const std::string& name);

private:
    std::map<std::string, Texture> textures_;
};

}  // namespace fe
