#pragma once
// Saves what the bound framebuffer holds as a PNG, or a BMP when the path ends in .bmp.
#include <string>

namespace fe {

bool SaveFramebuffer(const std::string& path, int width, int height, std::string& error);

}  // namespace fe
