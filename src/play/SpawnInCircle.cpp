/*
 * Polls a flag each frame and, when it is set, scatters copies that take this object's rotation
 * and parent.
 */
#include "play/SpawnInCircle.h"

#include <cmath>
#include <random>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonRead.h"
#include "engine/core/World.h"

void SpawnInCircle::Load(const nlohmann::json& data, eng::LoadContext& ctx) {
    Component::Load(data, ctx);
    using namespace eng::jsonread;
    Radius = Float(data, "Radius", Radius);
    Amount = Float(data, "Amount", Amount);
    DoIt = Bool(data, "DoIt", DoIt);
    const std::string key = String(data, "Template", "");
    if (!key.empty()) Template = eng::World::Current().assets().LoadTemplate(key);
}

void SpawnInCircle::Update() {
    if (DoIt && Template) {
        // One generator, seeded once, serves all instances of this component.
        static std::mt19937 rng{std::random_device{}()};
        std::uniform_int_distribution<int> degrees(0, 359);
        std::uniform_real_distribution<float> unit(0, 1);
        const eng::Vector3 p = transform().position();
        const eng::Quaternion r = transform().rotation();
        // A fractional Amount rounds up: 2.5 gives k = 0, 1, 2, so three copies; zero or less
        // gives none.
        for (int k = 0; static_cast<float>(k) < Amount; ++k) {
            const float a = static_cast<float>(degrees(rng));  // taken as radians, as the tool always did
            const eng::Vector3 d{std::cos(a), 0, std::sin(a)};
            // The square root spreads copies evenly by area: a draw of 0.25 lands at half the
            // radius, which encloses a quarter of the disk. Without it they would crowd the
            // centre.
            const float dist = Radius * std::sqrt(unit(rng));
            eng::GameObject::Instantiate(*Template, p + d * dist, r, transform().parent());
        }
    }
    // Cleared even when Template is missing, so a request is never held over.
    DoIt = false;
}
