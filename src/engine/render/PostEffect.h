#pragma once
// Full-screen image effects a camera applies after drawing its view. The game
// switches them on and off and sets their amounts; the frontend runs them in list
// order as shader passes.
#include <optional>
#include <string_view>

namespace eng {

enum class PostEffectKind { Greyscale, Invert, RgbSplit, Sharpen };

struct PostEffect {
    PostEffectKind kind = PostEffectKind::Greyscale;
    bool enabled = true;
    // Greyscale and Invert: blend towards the effect, 0..1.
    // RgbSplit: how far the red and blue channels move apart sideways, in pixels of
    //   a 1280-wide picture (scaled with the window); the sign picks the direction.
    // Sharpen: strength of the unsharp mask, 0 for none.
    float amount = 1;

    static float DefaultAmount(PostEffectKind kind);
};

// "Greyscale" (or "Grayscale"), "Invert" (or "Negative"), "RgbSplit", "Sharpen"; case-insensitive.
std::optional<PostEffectKind> PostEffectFromName(std::string_view name);
std::string_view PostEffectName(PostEffectKind kind);

}  // namespace eng
