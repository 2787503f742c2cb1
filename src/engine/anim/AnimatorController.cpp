/*
 * Turns JSON into a controller in which transitions and conditions refer to states and parameters
 * by index. Parse fills a new controller through Parser, and the order matters: parameters come
 * before layers, and within a layer states come before transitions, because each index is looked
 * up in the list built so far. A faulty item is logged under the controller's source and then
 * repaired or left out, while the rest still loads. Parse gives nullptr when the top level has the
 * wrong shape or no layer with states remains.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {
using nlohmann::json;

bool ParseType(const std::string& text, ParameterType& out) {
    if (text == "bool") out = ParameterType::Bool;
    else if (text == "int") out = ParameterType::Int;
    else if (text == "float") out = ParameterType::Float;
    else if (text == "trigger") out = ParameterType::Trigger;
    else return false;
    return true;
}

bool ParseMode(const std::string& text, ConditionMode& out) {
    if (text == "if") out = ConditionMode::If;
    else if (text == "ifNot") out = ConditionMode::IfNot;
    else if (text == "greater") out = ConditionMode::Greater;
    else if (text == "less") out = ConditionMode::Less;
    else if (text == "equals") out = ConditionMode::Equals;
    else if (text == "notEqual") out = ConditionMode::NotEqual;
    else return false;
    return true;
}

// Every type is held as one float: true becomes 1, an int authored as 2.6 becomes 3, and a missing
// default or one that is neither boolean nor number gives 0.
float DefaultOf(const json& p, ParameterType type) {
    auto it = p.find("default");
    if (it == p.end()) return 0;
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    if (!it->is_number()) return 0;
    float v = it->get<float>();
    return type == ParameterType::Int ? std::round(v) : v;
}

class Parser {
public:
    Parser(AnimatorController& c) : c_(c) {}

    void Error(const std::string& problem) { Log::Error(c_.source + ": " + problem); }

    void Parameters(const json& list) {
        if (!list.is_array()) return;
        for (const auto& p : list) {
            AnimatorParameter param;
            param.name = jsonread::String(p, "name");
            if (param.name.empty()) {
                Error("a parameter has no name");
                continue;
            }
            if (!ParseType(jsonread::String(p, "type", "bool"), param.type)) {
                Error("parameter " + param.name + " has an unknown type (bool, int, float or trigger)");
                continue;
            }
            param.defaultValue = DefaultOf(p, param.type);
            c_.parameters.push_back(std::move(param));
        }
    }

    // Returns false and adds nothing when no state was kept. Later layers then move up: if the
    // first of two is dropped, the second gets index 0, though its fallback name is still "Layer
    // 1".
    bool Layer(const json& data, int index) {
        AnimatorLayer layer;
        layer.name = jsonread::String(data, "name", "Layer " + std::to_string(index));
        const std::string owner = c_.source + " layer " + layer.name;
        if (auto states = data.find("states"); states != data.end() && states->is_array())
            for (const auto& s : *states) State(s, owner, layer);
        if (layer.states.empty()) {
            Error("layer " + layer.name + " has no states");
            return false;
        }
        // Without a "default" the index stays 0, the first state that was kept.
        std::string def = jsonread::String(data, "default");
        if (!def.empty()) {
            layer.defaultState = layer.FindState(def);
            if (layer.defaultState < 0) {
                Error("layer " + layer.name + ": default state " + def + " does not exist; the first state is used");
                layer.defaultState = 0;
            }
        }
        if (auto list = data.find("transitions"); list != data.end() && list->is_array())
            for (const auto& t : *list) Transition(t, layer);
        c_.layers.push_back(std::move(layer));
        return true;
    }

private:
    void State(const json& s, const std::string& owner, AnimatorLayer& layer) {
        AnimatorState st;
        st.name = jsonread::String(s, "name");
        if (st.name.empty()) {
            Error("a state of layer " + layer.name + " has no name");
            return;
        }
        // The first state of a name wins; FindState could never reach a second one.
        if (layer.FindState(st.name) >= 0) {
            Error("state " + st.name + " appears twice in layer " + layer.name);
            return;
        }
        st.tag = jsonread::String(s, "tag");
        st.length = jsonread::Float(s, "length", 1);
        // The negated test also catches NaN, for which every comparison is false; infinity needs
        // the second test.
        if (!(st.length > 0) || !std::isfinite(st.length)) {
            Error("state " + st.name + " needs a length above 0; 1 s is used");
            st.length = 1;
        }
        st.loop = jsonread::Bool(s, "loop", true);
        st.speed = jsonread::Float(s, "speed", 1);
        // The limit is 1 because event times are fractions of one play, not seconds.
        if (auto ev = s.find("events"); ev != s.end()) st.events.Load(*ev, 1, owner + " state " + st.name);
        layer.states.push_back(std::move(st));
    }

    void Transition(const json& t, AnimatorLayer& layer) {
        AnimatorTransition tr;
        std::string from = jsonread::String(t, "from", "Any"), to = jsonread::String(t, "to");
        // -1 means any state here, but FindState also gives -1 for a miss, so the check below
        // looks at the name as well. A state that is itself called "Any" therefore can't be
        // singled out as a source.
        tr.from = from == "Any" ? -1 : layer.FindState(from);
        tr.to = layer.FindState(to);
        if ((from != "Any" && tr.from < 0) || tr.to < 0) {
            Error("transition " + from + " -> " + to + " names a state that layer " + layer.name +
                  " does not have; left out");
            return;
        }
        // Only a number counts. Text such as "1" leaves the transition without an exit time, and
        // it is then dropped if it has no conditions either.
        if (auto e = t.find("exitTime"); e != t.end() && e->is_number()) {
            tr.hasExitTime = true;
            tr.exitTime = e->get<float>();
        }
        tr.duration = std::max(0.0f, jsonread::Float(t, "duration", 0));
        if (auto list = t.find("conditions"); list != t.end() && list->is_array())
            for (const auto& c : *list) {
                AnimatorCondition cond;
                std::string name = jsonread::String(c, "parameter");
                cond.parameter = c_.FindParameter(name);
                // One bad condition drops the whole transition, since keeping it with the
                // remaining conditions would let it be taken more easily than authored.
                if (cond.parameter < 0 || !ParseMode(jsonread::String(c, "mode", "if"), cond.mode)) {
                    Error("transition " + from + " -> " + to + ": condition on '" + name +
                          "' names no parameter or an unknown mode; the transition is left out");
                    return;
                }
                cond.threshold = jsonread::Float(c, "value", 0);
                tr.conditions.push_back(cond);
            }
        // Nothing would hold such a transition back, so it is refused.
        if (!tr.hasExitTime && tr.conditions.empty()) {
            Error("transition " + from + " -> " + to + " has neither conditions nor an exit time; left out");
            return;
        }
        layer.transitions.push_back(std::move(tr));
    }

    AnimatorController& c_;
};
}  // namespace

int AnimatorLayer::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Takes the first match, so a repeated parameter name resolves to the earlier entry.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const json& data, const std::string& source) {
    auto c = std::make_shared<AnimatorController>();
    c->source = source;
    Parser p(*c);
    if (!data.is_object()) {
        p.Error("an animator controller must be a JSON object");
        return nullptr;
    }
    if (auto params = data.find("parameters"); params != data.end()) p.Parameters(*params);
    if (auto layers = data.find("layers"); layers != data.end()) {
        if (!layers->is_array()) {
            p.Error("'layers' must be a list");
            return nullptr;
        }
        for (size_t i = 0; i < layers->size(); ++i) p.Layer((*layers)[i], static_cast<int>(i));
    } else {
        p.Layer(data, 0);
    }
    // Layer's result is ignored above because dropped layers show up here; an empty "layers" list
    // ends here too.
    if (c->layers.empty()) {
        p.Error("the controller has no usable layer");
        return nullptr;
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& key) {
    JsonPtr data = World::Current().assets().LoadData(key);
    if (!data) return nullptr;
    return Parse(*data, "animator " + key);
}

}  // namespace eng
