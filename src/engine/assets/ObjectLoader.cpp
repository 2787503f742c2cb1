/*
 * Turns authored JSON into a tree of game objects. Build is the entry: BuildNode makes each
 * object, new or copied from a template, applies the common fields, loads its components and
 * recurses into its children. Problems are gathered in the LoadContext and not acted on at once,
 * so one pass can report several. Only at the end does Build decide whether the tree is kept.
 */
#include "engine/assets/ObjectLoader.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Levels below t: 0 for an object without children. Trees are built at most
// kMaxDepth deep, so this recursion is bounded.
int Height(const Transform& t) {
    int h = 0;
    for (const Transform* child : t.children()) h = std::max(h, Height(*child) + 1);
    return h;
}

}  // namespace

GameObject* ObjectLoader::Build(const nlohmann::json& data, Transform* parent, LoadContext& ctx, int depth) {
    GameObject* root = BuildNode(data, parent, ctx, depth);
    // References resolve before the failure check, because one that names no object is an error
    // too.
    if (root) ctx.Finish(root);
    if (ctx.failed()) {
        // One error anywhere rejects the whole tree, so callers never receive a partly built one.
        if (root) World::Current().DestroyNow(root);
        return nullptr;
    }
    return root;
}

GameObject* ObjectLoader::BuildNode(const nlohmann::json& data, Transform* parent, LoadContext& ctx, int depth) {
    // The root of a separate build has depth 0, so depth 64 is still accepted and 65 is refused.
    // This also bounds the recursion on the data.
    if (depth > kMaxDepth) {
        ctx.Error("objects nest too deeply");
        return nullptr;
    }
    if (!data.is_object()) {
        ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    World& world = World::Current();
    GameObject* go = nullptr;
    if (auto t = data.find("template"); t != data.end()) {
        if (!t->is_string()) {
            ctx.Error("'template' must be a text");
            return nullptr;
        }
        // Passing depth on makes a template built now count its levels from here, including
        // templates it includes in turn.
        GameObject* tpl = world.assets().LoadTemplate(t->get<std::string>(), depth);
        if (!tpl) {
            ctx.Error("template '" + t->get<std::string>() + "' could not be loaded");
            return nullptr;
        }
        // A template loaded earlier was built on its own; here it sits deeper.
        if (depth + Height(tpl->transform()) > kMaxDepth) {
            ctx.Error("objects nest too deeply");
            return nullptr;
        }
        go = world.Clone(*tpl, parent, true);
    } else {
        go = world.NewObject(jsonread::String(data, "name", "GameObject"), parent, true);
    }
    // Runs after the copy, so fields beside "template" override what the template set.
    ApplyCommon(data, *go, ctx);

    if (auto comps = data.find("components"); comps != data.end()) {
        if (!comps->is_array()) {
            ctx.Error("'components' of " + go->name() + " must be a list");
        } else {
            for (const auto& cj : *comps) {
                std::string type = jsonread::String(cj, "type");
                if (type.empty()) {
                    ctx.Error("a component of " + go->name() + " has no type");
                    continue;
                }
                Component* c = go->AddComponentByName(type);
                if (!c) {
                    ctx.Error("unknown component type '" + type + "' on " + go->name());
                    continue;
                }
                // Load may throw, for instance from a JSON conversion; catching it here turns it
                // into a build error that names the component and lets the rest be checked.
                try {
                    c->Load(cj, ctx);
                } catch (const std::exception& e) {
                    ctx.Error("component " + type + " on " + go->name() + ": " + e.what());
                }
            }
        }
    }
    if (auto kids = data.find("children"); kids != data.end()) {
        if (!kids->is_array()) {
            ctx.Error("'children' of " + go->name() + " must be a list");
        } else {
            // The result can be ignored because a failed child has already put its error in ctx.
            // Children listed beside a template are built as new objects, not matched by name with
            // the copied ones.
            for (const auto& kj : *kids) BuildNode(kj, &go->transform(), ctx, depth + 1);
        }
    }
    return go;
}

void ObjectLoader::ApplyCommon(const nlohmann::json& data, GameObject& go, LoadContext& ctx) {
    if (data.contains("name")) go.set_name(jsonread::String(data, "name", go.name()));
    if (data.contains("tag")) go.set_tag(jsonread::String(data, "tag", go.tag()));
    if (auto l = data.find("layer"); l != data.end()) {
        // A layer is a number or a layer name; other types become -1 and fail the range check
        // below.
        int layer = l->is_number_integer() ? l->get<int>() : (l->is_string() ? Layers::NameToLayer(l->get<std::string>()) : -1);
        if (layer < 0 || layer > 31) {
            ctx.Error("bad layer on " + go.name());
        } else {
            go.set_layer(layer);
        }
    }
    // This and the reads below use the current value as default, so absent or mistyped fields keep
    // what the object or its template had.
    go.activeSelf_ = jsonread::Bool(data, "active", go.activeSelf_);
    Transform& t = go.transform();
    t.set_localPosition(jsonread::Vec3(data, "position", t.localPosition()));
    t.set_localRotation(jsonread::Rotation(data, "rotation", t.localRotation()));
    t.set_localScale(jsonread::Vec3(data, "scale", t.localScale()));
}

}  // namespace eng
