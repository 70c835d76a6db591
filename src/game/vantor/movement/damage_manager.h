#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Vantor {

// Hurts the player when he lands from a height.
class DamageManager : public Engine::Component {
public:
    int fallDamage = 0;
    int fallDamageHeightThreshold = 0;  // metres; at 0 every landing hurts

    bool IsHarmful(float fallHeight) const;
    void FallDamagePlayer(float fallHeight);

    // What a boost lifts him by from here on does not count toward the next landing.
    void ExcuseLift();

    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::optional<float> _liftStartHeight;
};

}
