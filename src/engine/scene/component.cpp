/*
 * Reaches the world's services through the owning object, and hands enabling and routines over to
 * the world's Lifecycle.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace Engine {

Scene& Component::GetScene() const {
    return _object->GetScene();
}

World& Component::GetWorld() const {
    return _object->GetWorld();
}

Clock& Component::GetClock() const {
    return GetWorld().GetClock();
}

Random& Component::GetRandom() const {
    return GetWorld().GetRandom();
}

Tweens& Component::GetTweens() const {
    return GetWorld().Get<Tweens>();
}

void Component::SetEnabled(bool isEnabled) {
    if (_isEnabled == isEnabled) return;
    _isEnabled = isEnabled;
    // Without an object only the flag changes; Refresh reads it once the component is awake.
    if (_object) GetWorld().GetLifecycle().Refresh(*this);
}

void Component::StartRoutine(Routine routine) {
    GetWorld().GetLifecycle().StartRoutine(*this, std::move(routine));
}

}
