/*
 * Turns effect kinds into names and starting amounts, and loosely written names back into kinds.
 */
#include "engine/render/PostEffect.h"

#include <cctype>
#include <string>

namespace eng {

float PostEffect::DefaultAmount(PostEffectKind kind) {
    switch (kind) {
        case PostEffectKind::RgbSplit:
            return 8;
        case PostEffectKind::Sharpen:
            return 0.5f;
        case PostEffectKind::Greyscale:
        case PostEffectKind::Invert:
            break;
    }
    // Greyscale and Invert blend over 0..1, so their default of 1 is the full effect.
    return 1;
}

std::optional<PostEffectKind> PostEffectFromName(std::string_view name) {
    std::string n;
    // Spaces, underscores and case are dropped, so "RGB_Split" and "rgb split" both compare as
    // "rgbsplit". The cast to unsigned char is needed because tolower is undefined for negative
    // values other than EOF.
    for (char c : name)
        if (c != ' ' && c != '_')
            n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "greyscale" || n == "grayscale") return PostEffectKind::Greyscale;
    if (n == "invert" || n == "negative") return PostEffectKind::Invert;
    if (n == "rgbsplit") return PostEffectKind::RgbSplit;
    if (n == "sharpen") return PostEffectKind::Sharpen;
    return std::nullopt;
}

std::string_view PostEffectName(PostEffectKind kind) {
    switch (kind) {
        case PostEffectKind::Greyscale:
            return "Greyscale";
        case PostEffectKind::Invert:
            return "Invert";
        case PostEffectKind::RgbSplit:
            return "RgbSplit";
        case PostEffectKind::Sharpen:
            return "Sharpen";
    }
    return "";
}

}  // namespace eng
