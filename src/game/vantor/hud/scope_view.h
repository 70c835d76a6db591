#pragma once

#include "engine/scene/object.h"

namespace Vantor {

class FirstPersonAim;

// Swaps a scoped weapon's model for the view through its lens, once the scope has reached the eye.
class ScopeView : public Engine::Component {
public:
    ScopeView(FirstPersonAim& aim, Engine::Object& lens) : _aim(aim), _lens(lens) {}

    void OnLateUpdate() override;
    void OnDisable() override { Show(false); }

private:
    void Show(bool isScoped);

    FirstPersonAim& _aim;
    Engine::Handle<Engine::Object> _lens;
};

}
