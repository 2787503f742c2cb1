/*
 * Draws the laid-out interface as textured triangles, one node after another in layout order. For
 * each node, Draw works out a clip rectangle and a tint, then lets ImageMesh, TextMesh or a plain
 * quad fill meshes_, and WidgetMesh adds the parts of sliders and toggles on top. Submit runs the
 * node's shadow effects over those meshes, passes them to the batch and empties meshes_ for the
 * next node. Init must have succeeded before Draw, which also needs the GL context current.
 */
#include "frontend/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"
#include "frontend/TextLayout.h"

namespace fe {

namespace {
constexpr float kPi = 3.14159265f;

PixelRect ToPixels(const eng::Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Without a clip so far, b becomes the clip. Rectangles that do not meet give a size of zero, not
// a negative one, and Draw skips nodes clipped to nothing.
std::optional<PixelRect> Intersect(const std::optional<PixelRect>& a, const PixelRect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return PixelRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

eng::Color Times(eng::Color c, float rgb, float a) {
    return {c.r * rgb, c.g * rgb, c.b * rgb, c.a * a};
}

// The anchors count row by row, three to a row: 5 gives column 2, Right, and in VOf row 1, Middle.
HAlign HOf(eng::TextAnchor a) {
    int i = static_cast<int>(a) % 3;
    return i == 0 ? HAlign::Left : i == 1 ? HAlign::Center : HAlign::Right;
}
VAlign VOf(eng::TextAnchor a) {
    int i = static_cast<int>(a) / 3;
    return i == 0 ? VAlign::Top : i == 1 ? VAlign::Middle : VAlign::Bottom;
}

// The point where a ray from the centre at this angle (clockwise from straight
// up) leaves the rectangle.
eng::Vector2 EdgePoint(const PixelRect& r, float angle) {
    float dx = std::sin(angle), dy = std::cos(angle);
    float hx = r.w * 0.5f, hy = r.h * 0.5f;
    // The ray leaves through whichever side it reaches first. Straight up in a 100 by 50
    // rectangle, dx is 0, so tx is the huge stand-by value and ty = 25 wins, which gives the
    // middle of the top edge.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {r.x + hx + dx * t, r.y + hy + dy * t};
}
}  // namespace

// Only a failing batch is an error. Without a font the interface still works, and TextMesh returns
// early.
bool UiRenderer::Init(const std::string& fontPath, std::string& error) {
    if (!batch_.Init(error)) return false;
    std::string fontError;
    hasFont_ = fonts_.Open(fontPath, fontError);
    if (!hasFont_) eng::Log::Warning("interface texts are not drawn: " + fontError);
    return true;
}

// Adds two triangles to the last mesh if it has the same texture, otherwise opens a new one. Only
// the last mesh is considered, since joining an earlier one would change what is painted over
// what.
void UiRenderer::AddQuad(const PixelRect& r, eng::Color c, GLuint texture, PixelRect uv) {
    if (r.w <= 0 || r.h <= 0) return;
    if (meshes_.empty() || meshes_.back().texture != texture) meshes_.push_back({texture, {}});
    auto v = [&](float x, float y, float u, float w) {
        return eng::UiVertex{{x, y}, c, {u, w}, {}};
    };
    eng::UiVertex a = v(r.x, r.y, uv.x, uv.y), b = v(r.x + r.w, r.y, uv.x + uv.w, uv.y);
    eng::UiVertex d = v(r.x + r.w, r.y + r.h, uv.x + uv.w, uv.y + uv.h),
                  e = v(r.x, r.y + r.h, uv.x, uv.y + uv.h);
    meshes_.back().verts.insert(meshes_.back().verts.end(), {a, b, d, a, d, e});
}

void UiRenderer::ImageMesh(const eng::UiNode& n, const eng::Image& img, eng::Color c,
                           const std::filesystem::path& root) {
    PixelRect r = ToPixels(n.screenRect);
    GLuint tex = 0;
    if (const eng::Sprite* s = img.activeSprite()) {
        const Texture& t = textures_.Sprite(root, s->atlas, s->name);
        tex = t.id;
        // The sprite's own size counts if it has one, otherwise that of the picture file. With
        // neither, the aspect step below is skipped, which avoids dividing by zero.
        eng::Vector2 size =
            s->size.x > 0 && s->size.y > 0
                ? s->size
                : eng::Vector2(static_cast<float>(t.width), static_cast<float>(t.height));
        if (img.preserveAspect() && size.x > 0 && size.y > 0) {
            // A 50 by 50 sprite in a 200 by 100 rectangle gets k = 2 and becomes 100 by 100, moved
            // 50 to the right to stay centred.
            float k = std::min(r.w / size.x, r.h / size.y);
            float w = size.x * k, h = size.y * k;
            r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
        }
    }
    // Other image types are drawn as one quad stretched over the rectangle.
    if (img.type() != eng::Image::Type::Filled) {
        AddQuad(r, c, tex);
        return;
    }
    float f = std::clamp(img.fillAmount(), 0.0f, 1.0f);
    switch (img.fillMethod()) {
        case eng::Image::FillMethod::Horizontal:
            // The rectangle and the texture range shrink together, so the picture is cut off and
            // not squeezed.
            AddQuad({r.x, r.y, r.w * f, r.h}, c, tex, {0, 0, f, 1});
            break;
        case eng::Image::FillMethod::Vertical:
            AddQuad({r.x, r.y, r.w, r.h * f}, c, tex, {0, 0, 1, f});
            break;
        case eng::Image::FillMethod::Radial: {
            if (f <= 0) break;
            // A fan from the centre, clockwise from straight up, through the corners on the way.
            std::vector<float> angles{0};
            // These are the angles of the four corners, in clockwise order. In a square they are
            // 45, 135, 225 and 315 degrees, so a fill of 0.5 gives 0, 45, 135, 180 and three
            // triangles. Without the corners the fan would cut straight across them.
            for (float corner : {std::atan2(r.w, r.h), kPi - std::atan2(r.w, r.h),
                                 kPi + std::atan2(r.w, r.h), 2 * kPi - std::atan2(r.w, r.h)})
                if (corner < f * 2 * kPi) angles.push_back(corner);
            angles.push_back(f * 2 * kPi);
            auto vert = [&](eng::Vector2 p) {
                return eng::UiVertex{p, c, {(p.x - r.x) / r.w, (p.y - r.y) / r.h}, {}};
            };
            if (meshes_.empty() || meshes_.back().texture != tex) meshes_.push_back({tex, {}});
            eng::UiVertex centre = vert({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
            for (size_t i = 0; i + 1 < angles.size(); ++i)
                meshes_.back().verts.insert(
                    meshes_.back().verts.end(),
                    {centre, vert(EdgePoint(r, angles[i])), vert(EdgePoint(r, angles[i + 1]))});
            break;
        }
    }
}

// Lays the text out in the node's rectangle and adds one quad per visible glyph. Glyphs that share
// an atlas texture in a row end up in the same mesh.
void UiRenderer::TextMesh(const eng::UiNode& n, const eng::Text& text, eng::Color c, bool caret) {
    if (!hasFont_) return;
    // The font is picked at its final pixel size, so glyphs are drawn unscaled: size 20 at a
    // vertical unit of 1.5 asks for 30 pixels.
    int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * n.frame.unit.y));
    // Flattened to nothing (a panel scaled to no height, say): no text, not the smallest font.
    if (px < 1) return;
    GlyphAtlas& font = fonts_.At(px);
    std::vector<TextPiece> pieces;
    for (const eng::TextRun& run : text.runs()) {
        // A run's own colour replaces the text's.
        eng::Color rc = run.color ? *run.color : text.color();
        pieces.push_back({run.text, {rc.r, rc.g, rc.b, rc.a * c.a}});
    }
    PixelRect r = ToPixels(n.screenRect);
    eng::Vector2 end;
    for (const PlacedGlyph& g :
         TextLayout::Lay(font, pieces, r, HOf(text.alignment()), VOf(text.alignment()), &end))
        AddQuad({g.x, g.y, static_cast<float>(g.glyph->width), static_cast<float>(g.glyph->height)},
                g.color, g.glyph->texture,
                {g.glyph->u0, g.glyph->v0, g.glyph->u1 - g.glyph->u0, g.glyph->v1 - g.glyph->v0});
    // The caret of a focused field blinks twice a second after its text.
    if (caret && (SDL_GetTicks() / 500) % 2 == 0) {
        // The pen stops on the baseline, so the caret starts below it by the part of the line
        // under the ascent. With a line height of 20 and an ascent of 15 it begins 5 lower and is
        // 18 high.
        float h = static_cast<float>(font.lineHeight()) * 0.9f;
        AddQuad({end.x + 1, end.y - static_cast<float>(font.lineHeight() - font.ascent()),
                 std::max(1.0f, px / 12.0f), h},
                {c.r, c.g, c.b, c.a});
    }
}

// Adds what a slider or toggle shows beyond its graphic. The brightness is read from tint.r alone,
// which works because Draw sets the three channels alike.
void UiRenderer::WidgetMesh(const eng::UiNode& n, eng::Color tint) {
    PixelRect r = ToPixels(n.screenRect);
    if (auto* s = n.object->GetComponent<eng::Slider>()) {
        // A slider with its own fill and handle objects shows the value through
        // them; one without gets a track, a fill up to the value and a knob.
        if (s->fillRect() || s->handleRect()) return;
        bool horizontal = s->direction() == eng::Slider::Direction::LeftToRight ||
                          s->direction() == eng::Slider::Direction::RightToLeft;
        // Positions grow to the right and up, so the two directions that run against that measure
        // from the far edge.
        bool reversed = s->direction() == eng::Slider::Direction::RightToLeft ||
                        s->direction() == eng::Slider::Direction::TopToBottom;
        float t = std::clamp(s->normalizedValue(), 0.0f, 1.0f);
        float thick = (horizontal ? r.h : r.w) * 0.35f;
        PixelRect track = horizontal ? PixelRect{r.x, r.y + (r.h - thick) * 0.5f, r.w, thick}
                                     : PixelRect{r.x + (r.w - thick) * 0.5f, r.y, thick, r.h};
        AddQuad(track, Times({0.15f, 0.15f, 0.2f, 0.6f}, 1, tint.a));
        // At width 200 and value 0.25 the fill is 50 long. Reversed, it starts 150 from the left
        // edge, and the knob is centred on that inner end.
        float len = (horizontal ? r.w : r.h) * t;
        PixelRect fill = horizontal
                             ? PixelRect{reversed ? r.x + r.w - len : r.x, track.y, len, thick}
                             : PixelRect{track.x, reversed ? r.y + r.h - len : r.y, thick, len};
        AddQuad(fill, Times({1.0f, 0.72f, 0.2f, 1}, tint.r, tint.a));
        float knob = horizontal ? r.h : r.w;
        float at = horizontal ? (reversed ? r.x + r.w - len : r.x + len)
                              : (reversed ? r.y + r.h - len : r.y + len);
        // The knob is centred on the value, so at either end half of it reaches outside the
        // slider's rectangle.
        PixelRect k = horizontal ? PixelRect{at - knob * 0.5f, r.y, knob, knob}
                                 : PixelRect{r.x, at - knob * 0.5f, knob, knob};
        AddQuad(k, Times({1, 1, 1, 1}, tint.r, tint.a));
    } else if (auto* tg = n.object->GetComponent<eng::Toggle>(); tg && tg->isOn()) {
        // The check: a square in the middle of the toggle's box.
        float side = std::min(r.w, r.h) * 0.5f;
        AddQuad({r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side},
                Times({0.2f, 0.7f, 0.3f, 1}, tint.r, tint.a));
    }
}

void UiRenderer::Submit(const eng::UiNode& n) {
    // Shadows and outlines on the object rewrite the vertices before they are drawn.
    std::vector<eng::Shadow*> effects = n.object->GetComponents<eng::Shadow>();
    // Each effect works on the vertices the one before it left, so their order on the object
    // matters. The copy for the batch is made afterwards because an effect may change the number
    // of vertices.
    for (Mesh& m : meshes_) {
        for (eng::Shadow* e : effects)
            if (e->isActiveAndEnabled()) e->ModifyMesh(m.verts);
        std::vector<UiVertex> out;
        out.reserve(m.verts.size());
        for (const eng::UiVertex& v : m.verts)
            out.push_back({v.position.x, v.position.y, v.uv0.x, v.uv0.y, v.color.r, v.color.g,
                           v.color.b, v.color.a});
        batch_.Triangles(out, m.texture);
    }
    // Must be empty before the next node, or its quads would join this node's mesh and get its
    // effects and clip.
    meshes_.clear();
}

void UiRenderer::Draw(eng::UiEventSystem& ui, const std::filesystem::path& root, int width,
                      int height, const std::function<GLuint(const std::string&)>& pictureOf) {
    const auto& nodes = ui.Layout().nodes();
    if (nodes.empty()) return;
    // Scroll views clip what lies inside their viewports.
    std::unordered_set<const eng::GameObject*> viewports;
    // The text objects of focused input fields, gathered up front because the field and its text
    // are separate nodes.
    std::unordered_set<const eng::GameObject*> caretTexts;
    for (const eng::UiNode& n : nodes) {
        if (auto* s = n.object->GetComponent<eng::ScrollRect>(); s && s->isActiveAndEnabled())
            if (eng::RectTransform* vp = s->viewport()) viewports.insert(&vp->gameObject());
        if (auto* f = n.object->GetComponent<eng::InputField>();
            f && f->isFocused() && f->textComponent())
            caretTexts.insert(&f->textComponent()->gameObject());
    }
    // One clip per node, at the same index. A child reads its parent's entry, so the layout must
    // list parents before their children.
    clips_.assign(nodes.size(), std::nullopt);
    batch_.Begin(width, height);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const eng::UiNode& n = nodes[i];
        std::optional<PixelRect> clip =
            n.parent >= 0 ? clips_[static_cast<size_t>(n.parent)] : std::nullopt;
        // A viewport narrows the clip for itself as well as for what lies below it.
        if (viewports.count(n.object)) clip = Intersect(clip, ToPixels(n.screenRect));
        clips_[i] = clip;
        // The clip is stored before this test, so the children of a node clipped away inherit the
        // empty clip and are skipped too.
        if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
        // Pressed widgets darken; those that cannot be used now fade.
        float rgb = 1, a = n.alpha;
        if (auto* sel = n.object->GetComponent<eng::Selectable>()) {
            // Being unusable takes precedence over being pressed: such a widget is darkened and
            // also drawn at half its alpha.
            if (!sel->IsInteractable()) {
                rgb = 0.78f;
                a *= 0.5f;
            } else if (sel->isPressed()) {
                rgb = 0.78f;
            }
        }
        eng::Color tint{rgb, rgb, rgb, a};
        // The kinds are tried in turn. A raw image whose picture is not available falls through to
        // the last case and is drawn as a plain rectangle in its colour, if that is visible at
        // all.
        if (n.graphic && n.graphic->buildsGeometry()) {
            eng::Color c = n.graphic->color();
            c = {c.r * rgb, c.g * rgb, c.b * rgb, c.a * a};
            if (auto* img = dynamic_cast<const eng::Image*>(n.graphic))
                ImageMesh(n, *img, c, root);
            else if (auto* txt = dynamic_cast<const eng::Text*>(n.graphic))
                TextMesh(n, *txt, c, caretTexts.count(n.object) > 0);
            else if (auto* raw = dynamic_cast<const eng::RawImage*>(n.graphic);
                     raw && pictureOf && !raw->texture().empty() && pictureOf(raw->texture()))
                AddQuad(ToPixels(n.screenRect), c, pictureOf(raw->texture()), ToPixels(raw->uvRect()));
            else if (n.graphic->color().a > 0)
                AddQuad(ToPixels(n.screenRect), c);
        }
        // Comes after the graphic, so the track, knob or check lies over the node's background.
        WidgetMesh(n, tint);
        if (meshes_.empty()) continue;
        // The clip is set before the node's triangles are handed over, so that it applies to them.
        batch_.SetClip(clip);
        Submit(n);
    }
    batch_.End();
}

}  // namespace fe
