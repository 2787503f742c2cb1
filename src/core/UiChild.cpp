/*
 * Resolves a path below a parent and acts on the child found there, with the other helpers relying
 * on Find for null handling and logging.
 */
#include "core/UiChild.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

eng::GameObject* UiChild::Find(eng::GameObject* parent, std::string_view path) {
    eng::Transform* child = parent ? parent->transform().Find(path) : nullptr;
    if (!child) {
        eng::Log::Error(std::string(path) + " is null");
        return nullptr;
    }
    return &child->gameObject();
}

void UiChild::SetActive(eng::GameObject* parent, std::string_view path, bool active) {
    if (eng::GameObject* child = Find(parent, path)) child->SetActive(active);
}

void UiChild::SetText(eng::GameObject* parent, std::string_view path, std::string text) {
    // A child that exists but has no Text is skipped without a log line.
    if (auto* t = Get<eng::Text>(parent, path)) t->set_text(std::move(text));
}
