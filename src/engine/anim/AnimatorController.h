#pragma once
// The data of an animator: parameters and layers of states joined by
// transitions, authored as a JSON data asset:
//
//   { "parameters": [ {"name": "Run", "type": "bool"}, {"name": "Kick", "type": "trigger"},
//                     {"name": "AttackNum", "type": "int", "default": 0} ],
//     "layers": [ { "name": "Base", "default": "Idle",
//       "states": [ {"name": "Idle", "length": 1, "loop": true},
//                   {"name": "Kick", "tag": "NoAction", "length": 0.5, "loop": false, "speed": 1,
//                    "events": [ {"time": 0.9, "function": "KickEnd"} ]} ],
//       "transitions": [ {"from": "Any", "to": "Kick", "duration": 0.1,
//                         "conditions": [ {"parameter": "Kick", "mode": "if"} ]},
//                        {"from": "Kick", "to": "Idle", "exitTime": 1, "duration": 0.1} ] } ] }
//
// A file with no "layers" is one layer written at the top level. Condition modes:
// if, ifNot (bools, triggers), greater, less, equals, notEqual (numbers).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/TimedEvents.h"

namespace eng {

enum class ParameterType { Bool, Int, Float, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers as 0 or 1
};

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;  // seconds of cross-fade
};

struct AnimatorState {
    std::string name, tag;
    float length = 1;  // seconds for one play at speed 1
    bool loop = true;
    float speed = 1;
    TimedEvents events;  // at normalised times 0..1
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int FindState(std::string_view name) const;
};

struct AnimatorController {
    std::string source;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    int FindParameter(std::string_view name) const;

    // Logs every problem with the source named; nullptr when unusable (no states).
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& data, const std::string& source);
    // From the data asset of the key (assets/data/<key>.json).
    static std::shared_ptr<const AnimatorController> Load(const std::string& key);
};

}  // namespace eng
