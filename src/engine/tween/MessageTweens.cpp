/*
 * Turns authored entries into tweens that run on a message. Load fills moves from JSON, Start
 * registers one handler per entry under its function name, and a handler calls Run, which starts
 * up to two tweens on the target.
 */
#include "engine/tween/MessageTweens.h"

#include "engine/assets/FieldRead.h"
#include "engine/tween/Tweens.h"

namespace eng {

namespace {

const std::pair<const char*, Ease> kEases[] = {{"Linear", Ease::Linear},   {"InQuad", Ease::InQuad},
                                               {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
                                               {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack}};

}  // namespace

void MessageTweens::Load(const nlohmann::json& data, LoadContext& ctx) {
    Component::Load(data, ctx);
    auto it = data.find("moves");
    if (it == data.end()) return;
    if (!it->is_array()) {
        ctx.Error("MessageTweens: moves is not a list");
        return;
    }
    // Sized once up front, so the references to entries taken in the loop are not moved by growth.
    moves.assign(it->size(), {});
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        MessageTween& m = moves[i];
        FieldRead read(entry, ctx, "MessageTweens.moves");
        read.Text("function", m.function);
        read.Seconds("seconds", m.seconds);
        // Only a key that is present creates the optional; Run leaves the position or rotation
        // alone when it is empty.
        if (entry.contains("position")) read.Vec3("position", m.position.emplace());
        if (entry.contains("rotation")) read.Vec3("rotation", m.rotation.emplace());
        std::string ease = "InOutQuad";
        read.Text("ease", ease);
        bool known = false;
        for (const auto& [name, value] : kEases)
            if (ease == name) m.ease = value, known = true;
        // An unknown name is reported and the entry keeps its default, InOutQuad.
        if (!known) ctx.Error("MessageTweens: unknown ease " + ease);
        ctx.BindObject(entry, "target", m.target);
    }
}

void MessageTweens::Start() {
    for (size_t i = 0; i < moves.size(); ++i)
        MessageTable::Add(this, moves[i].function, [this, i] { Run(moves[i]); });
}

void MessageTweens::Run(const MessageTween& move) {
    GameObject* target = move.target.get();
    if (!target) return;
    if (move.position) Tweens::LocalMove(target->transform(), *move.position, move.seconds).SetEase(move.ease);
    if (move.rotation) Tweens::LocalRotate(target->transform(), *move.rotation, move.seconds).SetEase(move.ease);
}

}  // namespace eng
